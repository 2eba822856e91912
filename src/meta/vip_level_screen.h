#pragma once

#include "meta/vip_level.h"
#include "platform/scene/field.h"

namespace penny {

class Button;
class CanvasGroup;
class Image;
class Text;

/// Offers a premium story for a video.
class VIPLevelScreen final : public Component {
 public:
  VIPLevelScreen();
  ~VIPLevelScreen() override;

  Ref<Text> txtTitle{this, "txtTitle"};
  Ref<Image> imgCover{this, "imgCover"};
  Ref<CanvasGroup> layout{this, "layout"};
  Ref<Button> btnClaim{this, "btnClaim"};
  Ref<Button> btnLose{this, "btnLose"};
  Ref<Text> txtLose{this, "txtLose"};

  /// Presents the story, which is to be the game manager's current one.
  void Load(const VIPLevel& vipLevel);
  void Show();
  void Hide();

 private:
  void OnUpdate() override;

  Sequence DisplayRewarded();
  void Enter();
  void Decline();
};

}  // namespace penny
