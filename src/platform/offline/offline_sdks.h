#pragma once

namespace penny {

/// Provides the running engine with local stand-ins for every SDK; nothing they do leaves the machine. Call it once,
/// after the device and the player's settings are in place and before the first scene loads.
void ProvideOfflineSdks();

}  // namespace penny
