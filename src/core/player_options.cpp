/*
 * Keeps the sound and haptics switches in the preferences as 1 or 0; Restore passes each stored
 * value back through its setter, which is what applies it.
 */
#include "core/player_options.h"

#include "platform/audio/audio_listener.h"
#include "platform/device/device.h"
#include "platform/store/prefs.h"

namespace penny {

bool PlayerOptions::Sound() { return Prefs::GetInt("sound_toggle", 1) == 1; }

void PlayerOptions::SetSound(bool on) {
  Prefs::SetInt("sound_toggle", on ? 1 : 0);
  AudioListener::SetVolume(on ? 1 : 0);
}

bool PlayerOptions::Haptics() { return Prefs::GetInt("haptic_toggle", 1) == 1; }

void PlayerOptions::SetHaptics(bool on) {
  Prefs::SetInt("haptic_toggle", on ? 1 : 0);
  // Before `::` the compiler looks up only types and namespaces, so this names the device's
  // Haptics and not the member function.
  Haptics::SetEnabled(on);
}

void PlayerOptions::Restore() {
  SetSound(Sound());
  SetHaptics(Haptics());
}

}  // namespace penny
