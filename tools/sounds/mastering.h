#pragma once

#include "recipe.h"

namespace penny {

/// The loudness of the loudest fifth of a second, in LUFS. A longer window would make too little of a knock.
double MeasureLoudness(const Sound& sound);

/// Makes the recipe's sound, and brings it to its loudness with room to spare for the encoder's overshoot.
Sound Master(const Recipe& recipe);

}  // namespace penny
