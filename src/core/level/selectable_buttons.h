#pragma once

#include <array>
#include <string>

#include "platform/render/art.h"
#include "platform/scene/field.h"
#include "platform/ui/button.h"

namespace penny {

class ChoiceSlot;

/// The choice bar: up to three buttons, each with a picture or a short answer. A level sets its slots, shows the bar,
/// and hides it in the outcome. It takes one pick each time it is shown.
class SelectableButtons final : public Component {
 public:
  static constexpr int kSlotCount = 3;

  /// Left to right. `Show` and `Hide` leave alone the scale and rotation that a level gives a button.
  Refs<Button> selectableButtons{this, "selectableButtons"};

  /// `sprite` is any drawing: it is fitted onto the button. A rewarded slot shines, and `showIcon` adds the play badge.
  void SetSelectableButton(int id, Art sprite, Callback callback, bool isRewarded, bool showIcon);
  void SetTextButton(int id, const std::string& text, Callback callback, bool isRewarded, bool showIcon);
  void Show();
  void Hide();
  /// How much a picture is magnified on a button.
  float PictureMagnification(Art sprite) const;

 private:
  void OnLoad(const Data& values) override;
  void OnCreate() override;
  ChoiceSlot& Slot(int id) const;
  void OnClick(int id);
  void CenterSlots();

  std::array<Callback, kSlotCount> callbacks_;
  int slotAwaitingReward_ = 0;
};

}  // namespace penny
