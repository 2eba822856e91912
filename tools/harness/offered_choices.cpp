/*
 * Lists what can be picked while the gate is open: first the bar's active buttons, then the
 * selectable objects of the scene. Lookup by name builds the list afresh.
 */
#include "harness/offered_choices.h"

#include "core/level/pick_gate.h"
#include "core/level/selectable.h"
#include "core/level/selectable_buttons.h"
#include "platform/scene/world.h"

namespace penny {

std::vector<OfferedChoice> OfferedChoices() {
  std::vector<OfferedChoice> offered;
  if (!Service<PickGate>().IsOpen()) return offered;

  auto& world = Service<World>();
  // Not every scene has a bar; the objects below are offered without it.
  if (const auto* bar = world.Find<SelectableButtons>()) {
    for (int slot = 0; slot < SelectableButtons::kSlotCount; ++slot) {
      Node* button = bar->selectableButtons[slot]->node;
      if (button->IsActive()) offered.push_back({std::to_string(slot), button});
    }
  }
  for (const Selectable* choice : world.Root().FindAllInChildren<Selectable>()) {
    if (choice->IsSelectable() && choice->node->IsActive()) offered.push_back({choice->TapMethod(), choice->node});
  }
  return offered;
}

Node* OfferedChoiceNamed(const std::string& name) {
  for (const OfferedChoice& choice : OfferedChoices()) {
    // The first match wins, so a slot comes before an object of the same name.
    if (choice.name == name) return choice.node;
  }
  return nullptr;
}

}  // namespace penny
