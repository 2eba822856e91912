#pragma once

#include <string>

#include "core/level/button_shiny_animation.h"
#include "platform/render/text.h"
#include "platform/ui/image.h"
#include "platform/ui/shine.h"

namespace penny {

/// The look of one button of the choice bar: a plate with a picture or an answer on it.
class ChoiceSlot final : public Component {
 public:
  void SetPicture(Art sprite);
  /// How much a picture is magnified to fit on the plate.
  float MagnificationOf(Art sprite) const;
  void SetAnswer(const std::string& text);
  void SetRewarded(bool isRewarded, bool showIcon);
  void SetWidth(float width);
  /// Tints the plate as the one that was picked.
  void MarkPicked();
  /// Back to a blank, untinted plate.
  void Clear();

  bool HasAnswer() const { return label_->node->IsActiveSelf(); }
  /// An answer longer than a sign or a number, which needs a wider plate than a picture.
  bool HasLongAnswer() const;
  bool IsRewarded() const { return rays_->node->IsActiveSelf(); }

 private:
  Image& Plate() const { return *node->Get<Image>(); }

  Field<Art> emptyIconWhite_{this, "emptyIconWhite"};
  Field<Art> emptyIconYellow_{this, "emptyIconYellow"};
  Ref<Image> picture_{this, "picture"};
  Ref<Text> label_{this, "label"};
  Ref<ButtonShinyAnimation> rays_{this, "rays"};
  Ref<Shine> shine_{this, "shine"};
};

}  // namespace penny
