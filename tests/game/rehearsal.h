#pragma once

#include "harness/harness.h"

namespace penny {

/// Adds the scene "Rehearsal", a small level with one of everything. After an intro that can be skipped, `Key` is right
/// and `Rock` wrong; then on the bar 0 is wrong, 1 is right and 2 is right for a video.
inline HarnessOptions WithRehearsal() { return {.fixtures = {PENNY_TESTS_DIR "/game/rehearsal"}}; }

}  // namespace penny
