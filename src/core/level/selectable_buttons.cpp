/*
 * Fills, centres and shows a row of choice buttons, and routes each click to the callback stored
 * under the same slot number. A plain answer passes the PickGate and is marked at once; a rewarded
 * one requests a video through the gate and is marked when `claimed` arrives. Slots are set first,
 * then Show opens the gate, and Hide empties them for the next offer.
 */
#include "core/level/selectable_buttons.h"

#include <algorithm>

#include "core/level/choice_slot.h"
#include "core/level/pick_gate.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween.h"

namespace penny {
namespace {

constexpr float kPictureWidth = 280;
constexpr float kPictureGap = 50;
/// Answers share this much of the screen's width between them.
constexpr float kAnswersWidth = 1010;
constexpr float kAnswerGap = 30;

}  // namespace

REGISTER_COMPONENT(SelectableButtons);

void SelectableButtons::OnLoad(const Data& values) {
  // The loops below index the buttons up to kSlotCount, so another count is refused at load.
  if (selectableButtons->size() != kSlotCount) values.Fail("the choice bar needs three buttons");
  for (int id = 0; id < kSlotCount; ++id) selectableButtons[id]->clicked.Subscribe(this, [this, id] { OnClick(id); });
}

void SelectableButtons::OnCreate() {
  Service<PickGate>().claimed.Subscribe(this, [this] {
    // The gate is shared with the objects in the scene, so a claim marks a slot only while the bar
    // is up and the remembered slot is rewarded.
    if (node->IsActive() && Slot(slotAwaitingReward_).IsRewarded()) Slot(slotAwaitingReward_).MarkPicked();
  });
}

float SelectableButtons::PictureMagnification(Art sprite) const { return Slot(0).MagnificationOf(sprite); }

ChoiceSlot& SelectableButtons::Slot(int id) const { return *selectableButtons[id]->node->Get<ChoiceSlot>(); }

void SelectableButtons::SetSelectableButton(int id, Art sprite, Callback callback, bool isRewarded, bool showIcon) {
  Button& button = *selectableButtons[id];
  button.node->SetActive(true);
  button.enabled = true;
  button.interactable = true;
  callbacks_.at(id) = std::move(callback);
  Slot(id).Clear();
  Slot(id).SetPicture(sprite);
  Slot(id).SetRewarded(isRewarded, showIcon);
  CenterSlots();
}

void SelectableButtons::SetTextButton(int id, const std::string& text, Callback callback, bool isRewarded,
                                      bool showIcon) {
  SetSelectableButton(id, {}, std::move(callback), isRewarded, showIcon);
  Slot(id).SetAnswer(text);
  // Centred again, since the first pass ran before the slot had its answer, whose length decides
  // the widths.
  CenterSlots();
}

void SelectableButtons::CenterSlots() {
  std::vector<ChoiceSlot*> shown;
  for (int id = 0; id < kSlotCount; ++id) {
    // Asks for the slot's own flag, because slots are filled while the bar itself may still be
    // hidden.
    if (Slot(id).node->IsActiveSelf()) shown.push_back(&Slot(id));
  }
  const auto count = static_cast<float>(shown.size());
  // A sign or a number sits on a plate of a picture's size; longer answers share the width of the screen.
  const bool hasLongAnswers = std::ranges::any_of(shown, &ChoiceSlot::HasLongAnswer);
  const float gap = hasLongAnswers ? kAnswerGap : kPictureGap;
  // Widths and the gaps between them add up to kAnswersWidth: three long answers get (1010 + 30) /
  // 3 - 30, about 317 each, and two get 490.
  const float width = hasLongAnswers ? (kAnswersWidth + gap) / count - gap : kPictureWidth;

  // The centre of the leftmost slot: three pictures stand at -330, 0 and 330, and a single one at
  // 0.
  float x = -(count - 1) * (width + gap) / 2;
  for (ChoiceSlot* slot : shown) {
    slot->SetWidth(width);
    slot->node->localPosition.x = x;
    x += width + gap;
  }
}

void SelectableButtons::Show() {
  node->SetActive(true);
  tween::Scale(node, 1, 0.4s).Eased(Ease::OutBack);
  Service<PickGate>().Open();
}

void SelectableButtons::Hide() {
  for (int id = 0; id < kSlotCount; ++id) {
    Slot(id).Clear();
    Slot(id).node->SetActive(false);
    callbacks_.at(id) = nullptr;
  }
  // An unfinished Show would otherwise go on scaling the hidden bar; the zero scale is where the
  // next Show grows from.
  tween::Kill(node);
  node->localScale = Vec3(0);
  node->SetActive(false);
}

void SelectableButtons::OnClick(int id) {
  auto& gate = Service<PickGate>();
  if (Slot(id).IsRewarded()) {
    if (!gate.RequestVideo()) return;
    // Remembered only once the gate has accepted the request, so a refused click does not move the
    // mark to another slot.
    slotAwaitingReward_ = id;
  } else {
    if (!gate.Pick()) return;
    Slot(id).MarkPicked();
  }
  // A copy, since the outcome may hide the bar in its first step.
  if (const Callback callback = callbacks_.at(id)) callback();
}

}  // namespace penny
