#pragma once

#include <string>

namespace penny {

/// Says why the game cannot start or go on, in a box of its own, for a player who started it from a menu and sees no
/// terminal; returns once the box is closed. Without a display it does nothing.
void ShowFatalError(const std::string& message);

}  // namespace penny
