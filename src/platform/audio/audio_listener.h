#pragma once

namespace penny {

/// What applies to all sound.
struct AudioListener {
  /// From 0, silent, to 1.
  static float Volume();
  static void SetVolume(float volume);
  /// While paused every sound stays where it is, and still counts as playing.
  static bool IsPaused();
  static void SetPaused(bool paused);
  /// A pause from outside the game, which neither ends nor is ended by the game's own.
  static void SetSuspended(bool suspended);
};

}  // namespace penny
