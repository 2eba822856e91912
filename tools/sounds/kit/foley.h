#pragma once

#include "kit/sources.h"

// The small physical events from which the recipes are built. Each has a peak of 1.

namespace penny {

Sound Click(double pitch, double seconds = 0.02);

/// A soft, heavy body landing.
Sound Thump(double pitch, double seconds);

Sound Wood(double pitch, double seconds);
Sound Metal(double pitch, double seconds);

/// A piece of glass landing, of a random size.
Sound Shard();

/// A bubble closing at the surface of water, whose pitch rises as it goes.
Sound Bubble(double pitch);

/// Many bubbles, `rate` a second, with pitches between `low` and `high`.
Sound Bubbles(double seconds, const Curve& rate, double low, double high);

/// Tiny snaps around `pitch`, `rate` a second: leaves, grit, fibres, sparks.
Sound Crackle(double seconds, const Curve& rate, double pitch);

Sound Whoosh(double seconds, const Curve& pitch);

/// A dry hinge, sticking and slipping `rate` times a second.
Sound Creak(double seconds, const Curve& rate, double pitch);

/// A small animal or a rubber toy.
Sound Squeak(double seconds, double pitch);

}  // namespace penny
