/*
 * Names animations by the strings that level code hands to the playing functions. The compiler
 * can't check their contents, so a misspelt path still builds.
 */
#pragma once

namespace penny {

/// The heroine's animations that many levels share. Level scripts use them without the prefix.
// NOLINTBEGIN(readability-identifier-naming)
struct AnimationNames {
  // Folders differ in case and spacing, as in "Sc01" and "sc02", so copy a path exactly instead of
  // evening it out.
  static constexpr const char* MAIN_WALK = "idles/walk_nor";
  static constexpr const char* AFRAID_WALK = "Sc01/walk_afraid2";
  static constexpr const char* SCARED_WALK = "Fire/walk_scare";
  static constexpr const char* MASKED_WALK = "Grocery Level/Level 01/1_walkwithmask";
  static constexpr const char* SCARED_RUN = "car/run_afraid";
  static constexpr const char* MAIN_AFRAID = "lv2/afraid";
  static constexpr const char* MAIN_MASKED_IDLE = "Grocery Level/Level 01/1_idlewithmask";
  static constexpr const char* MAIN_HAPPY_IDLE = "lv2/hppy";
  // The digits run crosswise here: the constant without one plays "angry_idle2", and the one
  // ending in 2 plays "angry_idle".
  static constexpr const char* MAIN_ANGRY_IDLE = "sc02/angry_idle2";
  static constexpr const char* MAIN_ANGRY_IDLE2 = "sc02/angry_idle";
  static constexpr const char* MAIN_CURIOUS_IDLE = "sc02/shocked";
  static constexpr const char* MAIN_CRYING = "Beach_Level/Crying";
  static constexpr const char* MAIN_VICTORY = "idles/Victory_idle3";
  static constexpr const char* MAIN_USE_PHONE = "Cheating Girl Level/Level_01/1_calling";
};
// NOLINTEND(readability-identifier-naming)

}  // namespace penny
