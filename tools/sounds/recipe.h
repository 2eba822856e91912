#pragma once

#include <string_view>
#include <vector>

#include "kit/sound.h"

namespace penny {

/// The loudness of a clip's loudest moment, in LUFS. The mix is in the files: the game plays them all at full volume.
enum class Loudness { Front = -16, Soft = -21, Background = -25 };

enum class Playback { Once, Loop };

struct Recipe {
  /// The file's name, without its extension.
  std::string_view name;
  Sound (*make)();
  Loudness loudness = Loudness::Front;
  Playback playback = Playback::Once;
};

using Recipes = std::vector<Recipe>;

// One family for each file of recipes/.
Recipes AnimalRecipes();
Recipes CartoonRecipes();
Recipes HouseholdRecipes();
Recipes ImpactRecipes();
Recipes MachineRecipes();
Recipes MusicRecipes();
Recipes VoiceRecipes();
Recipes WaterRecipes();

}  // namespace penny
