#pragma once

#include "platform/render/art.h"
#include "platform/scene/node_arg.h"
#include "platform/sequence/sequence.h"

namespace penny {

class Sprite;

/// What a fire hydrant that bursts over whoever opens it is made of.
struct Hydrant {
  Sprite& body;
  Art broken;
  /// Shoots up out of sight.
  NodeArg cap;
  NodeArg splash;
  NodeArg gush;
};

/// She hauls on the hydrant until it bursts in her face: she gives way to her soaked double, and the water gushes out
/// for a second.
Sequence OpenInHerFace(Hydrant hydrant, NodeArg heroine, NodeArg soaked);

}  // namespace penny
