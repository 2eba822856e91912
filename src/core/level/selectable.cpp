/*
 * Offers one tappable object of the scene at a time when it can be picked, swapping it with its
 * plain counterpart. SetSelectable starts the pulse and opens the shared PickGate; OnTap must pass
 * that gate before it withdraws the object and runs the bound callback.
 */
#include "core/level/selectable.h"

#include "core/audio/audio_manager.h"
#include "core/level/pick_gate.h"
#include "platform/device/device.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween.h"

namespace penny {

REGISTER_COMPONENT(Selectable);

void Selectable::OnLoad(const Data& values) {
  const Data& binding = values.Optional("onSelect");
  // Without a dot, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole text.
  if (binding.IsText()) tapMethod_ = binding.Text().substr(binding.Text().rfind('.') + 1);
}

void Selectable::SetSelectable(bool isSelectable) {
  // Must come before `selectable_` changes: offering twice would otherwise record a scale in
  // mid-pulse as the resting one.
  StopPulse();
  selectable_ = isSelectable;
  if (handPointingAnimation) handPointingAnimation->SetActive(isSelectable);
  if (regularObject) regularObject->SetActive(!isSelectable);
  node->SetActive(isSelectable);
  if (!isSelectable) return;

  restScale_ = node->localScale;
  tween::PunchScale(node, *punchScaleSize, 0.8s).Forever();
  Service<PickGate>().Open();
}

void Selectable::StopPulse() {
  tween::Kill(node);
  if (selectable_) node->localScale = restScale_;
}

void Selectable::OnTap() {
  if (!selectable_ || !Service<PickGate>().Pick()) return;
  AudioManager::instance->PlayClip(Clips::TapPop);
  Haptics::Play(HapticPattern::Selection);
  // Withdrawn before the callback runs, so the callback can offer it again without being undone.
  SetSelectable(false);
  if (*onSelect) (*onSelect)();
}

void Decode(const Data& data, SelectableList& list, Node& scope) { Decode(data, list.choices, scope); }

}  // namespace penny
