#pragma once

#include <functional>

#include "kit/random.h"
#include "kit/sound.h"

namespace penny {

enum class Wave { Sine, Triangle, Square, Saw };

struct Vibrato {
  Curve rate = 0;
  Curve semitones = 0;
  /// Semitones of random wavering: what tells a throat or a tyre from an oscillator.
  double jitter = 0;
};

/// The pitch of a tone, sample by sample.
Sound PitchTrack(double seconds, const Curve& pitch, const Vibrato& vibrato);

/// Follows a pitch track, summing harmonics so that nothing aliases.
Sound Oscillate(Wave wave, const Sound& pitchTrack);

Sound Tone(Wave wave, double seconds, const Curve& pitch, const Vibrato& vibrato = {});

Sound Noise(double seconds);

/// Noise in a band around `centre`, at a peak of 1. The higher `q`, the more it whistles.
Sound Hiss(double seconds, const Curve& centre, double q = 1);

/// One way in which an object vibrates. Frequency and ringing time are multiples of the object's own.
struct Mode {
  double ratio, gain, life;
};

/// A struck object, at a peak of 1.
Sound Ring(double seconds, double pitch, const std::vector<Mode>& modes);

/// A plucked string. `brightness` runs from 0 (a thumb) to 1 (a plectrum).
Sound Pluck(double seconds, double pitch, double brightness);

/// Grains of varying strength at random moments, `rate` of them a second: shards, drops, rubble.
Sound Scatter(double seconds, const Curve& rate, const std::function<Sound()>& grain);

/// Grains in a row, `rate` of them a second and the first at once: steps, ratchets, engine strokes.
Sound Train(double seconds, const Curve& rate, const std::function<Sound()>& grain);

}  // namespace penny
