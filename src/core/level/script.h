#pragma once

// Everything that a level script is written with.

// IWYU pragma: begin_exports
#include "core/level/character.h"
#include "core/level/staging.h"
#include "core/level/sub_level.h"
#include "platform/base/random.h"
#include "platform/render/particles.h"
#include "platform/render/sprite.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween.h"
// IWYU pragma: end_exports
