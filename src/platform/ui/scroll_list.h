#pragma once

#include "platform/ui/rect.h"
#include "platform/ui/tap_area.h"

namespace penny {

/// A window, its node's `Rect`, onto a longer `content` that the player drags, flings or rolls. The list places the
/// content, and clips it.
class ScrollList final : public TapArea {
 public:
  Ref<Rect> content{this, "content"};
  Field<bool> horizontal{this, "horizontal", false};

  /// Pixels from the top or the left end.
  float Offset() const { return offset_; }
  float MaxOffset() const;
  /// Jumps there, or as near as the list goes.
  void ScrollTo(float offset);
  /// Brings a node of the content as near to the middle of the window as the list goes.
  void Reveal(const Node& item);

  // The pointer's part. Movements are in screen pixels.
  void Grab();
  void Drag(Vec2 movement);
  void LetGo();
  /// Positive steps go towards the start.
  void Roll(float steps);

 private:
  void OnLoad(const Data& values) override;
  void OnUpdate() override;
  void OnDeactivate() override;
  void PlaceContent();

  float offset_ = 0;
  float velocity_ = 0;
  float draggedThisFrame_ = 0;
  bool held_ = false;
};

}  // namespace penny
