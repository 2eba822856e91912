/*
 * Moves the knob, colours the track and only then raises `toggled`, so that subscribers find the
 * switch finished.
 */
#include "core/custom_toggle.h"

#include <cmath>

#include "platform/scene/registry.h"

namespace penny {

void CustomToggle::SetValue(bool value) {
  value_ = value;
  const Vec2 knob = handle->AnchoredPosition();
  // Only the sign changes: a knob at -40 goes to 40.
  handle->SetAnchoredPosition({value ? std::abs(knob.x) : -std::abs(knob.x), knob.y});
  bg->color = value ? colors::kGreen : colors::kRed;
  toggled.Raise(value);
}

REGISTER_COMPONENT(CustomToggle);

}  // namespace penny
