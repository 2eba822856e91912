#pragma once

namespace penny {

/// The switches of the settings panel. Setting one stores it and puts it into effect.
struct PlayerOptions {
  static bool Sound();
  static void SetSound(bool on);
  static bool Haptics();
  static void SetHaptics(bool on);

  /// Puts the stored choices into effect. Both start switched on.
  static void Restore();
};

}  // namespace penny
