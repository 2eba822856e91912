#pragma once

#include <string>

namespace penny {

/// Starts the game, once the back ends are provided: at the splash or, given a name, in that scene. It gets there
/// through the lobby, which holds the managers. An unknown name throws a `ContentError`.
void Boot(const std::string& scene = "");

/// The game manager's call on its first frame: loads the scene that `Boot` was given as the level or the premium scene
/// that it is. False when the game started at the splash.
bool EnterBootScene();

}  // namespace penny
