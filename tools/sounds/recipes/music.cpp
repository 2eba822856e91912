/*
 * Builds two pieces of music from short text scores and hands them over as recipes. Band turns a
 * list of chords into bass and ukulele lines and adds Percussion, while Music and AdJingle lay
 * melodies on top. The parts stay together because a bar is eight quavers in each of them, so a
 * chord list and the melody over it must be written bar for bar.
 */
#include <string>

#include "kit/foley.h"
#include "kit/score.h"
#include "recipe.h"

namespace penny {
namespace {

/// How the band plays a chord: the two bass notes it rocks between, and the ukulele's strings.
struct Chord {
  // Band splices `strings` into its score as one token: the notes are joined by plus signs, and a
  // space among them would push all later strums back.
  std::string root, fifth, strings;
};

const Chord kC{"C3", "G2", "G3+C4+E4+G4"}, kAm{"A2", "E2", "A3+C4+E4+A4"}, kA7{"A2", "E2", "A3+C#4+E4+G4"},
    kDm{"D3", "A2", "A3+D4+F4+A4"}, kD7{"D3", "A2", "A3+C4+D4+F#4"}, kEm{"E2", "B2", "G3+B3+E4+G4"},
    kF{"F2", "C3", "A3+C4+F4+A4"}, kFm{"F2", "Ab2", "Ab3+C4+F4+Ab4"}, kG7{"G2", "D3", "G3+B3+D4+F4"};

constexpr size_t kQuaversInBar = 8;

/// A shaker on every quaver and a brush on the backbeat.
Sound Percussion(const Tempo& tempo, size_t bars) {
  Sound beat;
  for (size_t quaver = 0; quaver < bars * kQuaversInBar; ++quaver) {
    const double time = tempo.TimeOf(quaver);
    beat.Add(time, Hiss(0.09, 7000, 1.5).Struck(0.012) * (quaver % 2 == 0 ? 0.8 : 0.5));
    if (quaver % 4 == 2) beat.Add(time, Hiss(0.2, 2600, 0.6).Struck(0.005) * 0.7);
    // The wooden knock falls on the last quaver of each fourth bar, at 31, 63 and so on. The two
    // bars of AdJingle are too short to reach it.
    if (quaver % (4 * kQuaversInBar) == 4 * kQuaversInBar - 1) beat.Add(time, Wood(900, 0.08) * 0.6);
  }
  return beat;
}

/// Bass on the beat and ukulele off it, one chord a bar.
Sound Band(const Tempo& tempo, const std::vector<Chord>& bars) {
  std::string bass, strums;
  for (size_t bar = 0; bar < bars.size(); ++bar) {
    const auto& [root, fifth, strings] = bars[bar];
    // Each pass must add exactly eight tokens to both lines, or bass and ukulele drift away from
    // each other and from the percussion. For kC the bass gains "C3 - - . G2 - - . ".
    bass += root + " - - . " + fifth + " - - . ";
    // Strums fall on quavers 2 and 6, together with the brush. Odd bars, counted from zero, add
    // one on quaver 7 that pushes into the next bar.
    strums += ". . " + strings + " . . . " + strings + " " + (bar % 2 == 1 ? strings : ".") + " ";
  }
  return Play(UprightBass, tempo, bass) * 0.6 + Play(Ukulele, tempo, strums) * 0.19 +
         Percussion(tempo, bars.size()) * 0.17;
}

/// "Penny's Stroll": a tune, a bridge, and eight bars in which the tune rests, so that it bears hearing for an hour.
Sound Music() {
  const Tempo tempo{108, 0.62};
  const Sound tune =
      Band(tempo, {kC, kAm, kDm, kG7, kC, kA7, kG7, kC}) +
      Play(Marimba, tempo,
           "E5 . G5 E5 . C5 D5 E5 | C5 . A4 . . . A4 C5 | D5 . F5 D5 . A4 C5 D5 | B4 . G4 . . . D5 D#5 | "
           "E5 . G5 E5 . C5 D5 E5 | G5 . E5 C#5 . A4 . E5 | F5 . E5 D5 . B4 . D5 | C5 . . . . . G4 Bb4") *
          0.6;
  const Sound bridge =
      Band(tempo, {kF, kFm, kC, kA7, kD7, kD7, kDm, kG7}) +
      Play(Ocarina, tempo,
           "A4 - C5 - F5 - E5 F5 | Ab5 - - G5 F5 - D5 - | E5 - - - G5 - E5 D5 | C#5 - - - . . A4 C#5 | "
           "D5 - F#5 - A5 - F#5 E5 | D5 - - C5 A4 - . . | F5 - E5 - D5 - A4 C5 | B4 - - - . . . .") *
          0.3;
  // The marimba's closing D5 and D#5 climb to the E5 that opens the tune, so the loop's seam is
  // heard as a pickup.
  const Sound rest = Band(tempo, {kC, kEm, kF, kC, kAm, kD7, kDm, kG7}) +
                     Play(Glockenspiel, tempo,
                          "E6 . G6 E6 . . . . | . . . . . . . . | C6 . F6 C6 . . . . | . . . . . . . . | "
                          "C6 . E6 C6 . . . . | . . . . . . . . | A5 . . . F6 . . . | D6") *
                         0.25 +
                     Play(Marimba, tempo,
                          ". . . . . . . . | . . B4 G4 . E4 . . | . . . . . . . . | . . G4 E4 . C4 . . | "
                          ". . . . . . . . | . . A4 F#4 . D4 . . | . . . . . . . . | . . . . G4 B4 D5 D#5") *
                         0.5;
  // Eight bars make 64 quavers, so the bridge enters at 64, the rest at 128, and the loop is 192
  // long. A section of another length would need offsets of its own.
  const double section = tempo.TimeOf(8 * kQuaversInBar);
  return (tune + bridge.After(section) + rest.After(2 * section)).Reverb(1.1, 0.18).Folded(3 * section);
}

Sound AdJingle() {
  const Tempo tempo{144, 0.56};
  const char* hook = "C5 F5 A5 F5 C6 - A5 . | G5 A5 G5 F5 D5 - B4 . | C5+E5+G5 - - -";
  // The glockenspiel runs at a far quicker tempo, so its four notes ripple over the held chord.
  const Sound lastChord = Play(Ukulele, tempo, kC.strings + " - - - -") * 0.25 +
                          Play(UprightBass, tempo, "C3 - - - -") * 0.6 + Play(Glockenspiel, {400}, "C6 E6 G6 C7") * 0.3;
  // The hook's third bar and the last chord both begin at quaver 16, where the band's two bars
  // end.
  const Sound jingle = Band(tempo, {kF, kG7}) + Play(Trumpet, tempo, hook) * 0.22 + Play(Marimba, tempo, hook) * 0.4 +
                       lastChord.After(tempo.TimeOf(2 * kQuaversInBar));
  // Slice comes before Fade so that the fade ends at the cut. The other way round, the cut could
  // remove the faded part and leave a hard stop.
  return jingle.Reverb(1.2, 0.25).Slice(0, 5).Fade(0, 0.3);
}

}  // namespace

Recipes MusicRecipes() {
  return {
      {"Music", Music, Loudness::Background, Playback::Loop},
      {"AdJingle", AdJingle, Loudness::Soft},
  };
}

}  // namespace penny
