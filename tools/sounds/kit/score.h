#pragma once

#include <functional>
#include <string_view>

#include "kit/sound.h"

namespace penny {

/// Plays one note, held for `seconds`. Struck instruments ring on regardless.
using Instrument = std::function<Sound(double pitch, double seconds)>;

Sound Marimba(double pitch, double seconds);
Sound Glockenspiel(double pitch, double seconds);
Sound Ukulele(double pitch, double seconds);
Sound UprightBass(double pitch, double seconds);
Sound Ocarina(double pitch, double seconds);
Sound Trumpet(double pitch, double seconds);

struct Tempo {
  double beatsPerMinute;
  /// Where in the beat the second quaver falls: a half is straight, two thirds a full swing.
  double swing = 0.5;

  double TimeOf(size_t quaver) const {
    const size_t beat = quaver / 2;
    return (beat + quaver % 2 * swing) * 60 / beatsPerMinute;
  }
};

/// Plays a line of quavers, such as "C5 . F#4 - | C4+E4+G4". A dot is a rest, a dash holds the note before it, a plus
/// strums notes together, and bar lines are for the reader.
Sound Play(const Instrument& instrument, const Tempo& tempo, std::string_view notes);

}  // namespace penny
