#pragma once

#include <optional>
#include <string>

#include "core/level/bubble_parts.h"
#include "platform/render/text.h"
#include "platform/ui/rect.h"

namespace penny {

/// A line of dialogue that pops up and hides itself. Its node, a child of the speaker, marks where the tail should
/// touch. The balloon stays upright, the same size on screen and inside the view, whatever the speaker does: above
/// them where there is room, else beside or below, and clear of the balloons that were up before it. A speaker who is
/// out of the view, or a bubble tagged `OffStage`, speaks from a dashed balloon whose tail points out of the view.
class SpeechBubble final : public Component {
 public:
  static inline Event<SpeechBubble*, std::string> lineSaid;

  Ref<Text> txt{this, "txt"};
  /// The look of a voice from out of sight.
  Field<Art> offViewBalloon{this, "offViewBalloon", {}};
  Field<Art> offViewTail{this, "offViewTail", {}};
  /// Hide the line once its speaker has left the view, in place of going on from out of sight.
  Field<bool> closesWhenSpeakerLeaves{this, "closesWhenSpeakerLeaves", false};

  /// Each line starts a timer, and the first to run out hides the bubble. Hiding it ends them all.
  void Talk(const std::string& text, Seconds duration);
  void StopTalking();

  /// What the balloon covers, in screen pixels.
  Box ScreenBounds() const { return screenBounds_; }
  /// Whether it now has the look of a voice from out of sight.
  bool IsOffView() const { return isOffView_; }

 private:
  struct Placed;

  void OnLoad(const Data& values) override;
  void OnCreate() override;
  void OnActivate() override;
  Sequence ShowCor(Seconds duration);
  void StartTimer();
  /// Those that came up first choose their places first.
  static void LayOutAll();
  void LayOut(Placed& placed);
  void SetOffView(bool isOffView);
  /// Tagged as a voice whose speaker is never seen.
  bool IsFromTheWings() const { return node->tag == "OffStage"; }
  /// The speaker's, in screen pixels.
  Box Face(const Affine& toScreen) const;

  Ref<Node> upright_{this, "upright"};
  Ref<Rect> balloon_{this, "balloon"};
  Ref<BubbleTail> tail_{this, "tail"};
  Ref<Rect> edge_{this, "edge"};

  Seconds duration_{};
  /// Unset until the line has been on screen.
  std::optional<double> hideTime_;
  Vec3 restScale_{1};
  bool isPopping_ = false;
  Box screenBounds_;
  bool isOffView_ = false;
  Art balloonArt_, tailArt_;
  /// When it last came up, counted over all bubbles.
  int64_t shownAs_ = 0;
  std::optional<Vec2> lastCenter_;
};

}  // namespace penny
