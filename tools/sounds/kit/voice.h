#pragma once

#include <string_view>

#include "kit/sources.h"

namespace penny {

/// How far a speaker's formants lie above a man's.
inline constexpr double kBigMan = 0.9, kMan = 1, kWoman = 1.2, kChild = 1.38, kCritter = 1.7;

struct Voice {
  double throat = kMan;
  /// From 0, a murmur, to 1, a shout.
  double effort = 0.5;
  double breath = 0.1;
  /// Roughness of the vocal folds, from 0 to 1: a growl when low, the edge of a scream when high.
  double rasp = 0;
  Vibrato vibrato = {.rate = 5.5, .semitones = 0.1, .jitter = 0.2};

  /// Each letter takes an equal share of the time, so repeat one to hold it: "nooou".
  /// Vowels: a (father), A (cat), e, i, o, u, @ (about). Consonants: b d g h l m n r w y. A space is a rest.
  Sound Say(std::string_view letters, double seconds, const Curve& pitch) const;
};

}  // namespace penny
