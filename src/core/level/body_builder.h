#pragma once

#include "platform/sequence/sequence.h"

namespace penny {

class Character;
class Particles;

/// She swallows a handful of vitamins and, in a puff, stands there a head taller as a body-builder who flexes. The
/// camera is let go of her first, so that the picture does not jump with her.
Sequence GrowIntoBodyBuilder(Character& heroine, Particles& puff);
/// In another puff she is her own size again, on the spot where she grew; the level says what she does next.
Sequence ShrinkBack(Character& heroine, Particles& puff);

}  // namespace penny
