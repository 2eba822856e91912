/*
 * Makes the comic effects and the short tunes for winning and losing. The tunes hand Play an
 * instrument, a tempo and a line of notes; an instrument is any function from pitch and seconds to
 * a sound, such as MutedTrombone or the honk in SublevelFail. The other sounds layer tones, noise
 * and thumps directly. Overdrive reacts to level, so the gains in front of it shape the tone as
 * well as the balance.
 */
#include "kit/foley.h"
#include "kit/score.h"
#include "recipe.h"

namespace penny {
namespace {

// The breath noise follows the same curve as the pipe, so the two slide together. The fade-out is
// a quarter of the length, whatever that is.
Sound SlideWhistle(double seconds, const Curve& pitch) {
  const Sound pipe = Tone(Wave::Triangle, seconds, pitch, {.rate = 6.5, .semitones = 0.2, .jitter = 0.08});
  return (pipe + Hiss(seconds, pitch, 9) * 0.25).Fade(0.03, seconds / 4).Reverb(0.4, 0.12);
}

/// One note of a trombone behind a plunger, which opens and closes: "wah".
Sound MutedTrombone(double pitch, double seconds) {
  // The depth grows with the length of the note, so short notes stay nearly plain: one of 0.5 s
  // ends at 0.35 semitones, one of 2 s at 1.4.
  const Vibrato shake{.rate = 6, .semitones = {0, seconds * 0.5, seconds * 0.7}, .jitter = 0.06};
  const Sound lips = Tone(Wave::Saw, seconds, {pitch * 1.01, pitch, pitch * 0.98}, shake);
  return lips.LowPass({380, 1500, 1200, 700, 420}, 3).Fade(0.025, seconds / 4);
}

Sound TapPop() { return Tone(Wave::Sine, 0.11, {380, 900, 1100, 1150}).Struck(0.003) + Click(2200, 0.008) * 0.15; }

/// Soft, since coins arrive ten a second.
Sound Coin() {
  // Both notes are struck on the same disc. The second is a fifth higher, 2349 / 1568 = 1.5, and
  // comes in at 0.055 s, while the first still rings.
  const std::vector<Mode> disc = {{1, 1, 1}, {1.007, .4, .8}, {2.32, .35, .5}, {3.9, .15, .3}};
  return Ring(0.15, 1568, disc) * 0.7 + Ring(0.45, 2349, disc).After(0.055);
}

Sound Collect() {
  const Sound run = Play(Glockenspiel, {560}, "G5 C6 D6 E6 G6 C7") + Play(Marimba, {560}, "C5 . E5 . G5") * 0.6;
  return (run + Scatter(0.6, {40, 0}, Shard).HighPass(4000).After(0.15) * 0.25).Reverb(0.7, 0.2);
}

Sound SublevelSuccess() {
  return (Play(Glockenspiel, {330}, "E6 G6 C7") * 0.7 + Play(Marimba, {330}, "C5 E5 G5+C6")).Reverb(0.6, 0.2);
}

Sound SublevelFail() {
  const auto honk = [](double pitch, double seconds) {
    // The two reeds start 1% apart, which makes them beat roughly against each other, and both sag
    // by 4% over the note.
    const Sound reeds =
        Tone(Wave::Square, seconds, {pitch, pitch * 0.96}) + Tone(Wave::Saw, seconds, {pitch * 1.01, pitch * 0.97});
    return reeds.LowPass({1800, 900}, 1.5).Fade(0.008, 0.06);
  };
  return Play(honk, {330}, "Bb3 - . F3 - - -").Reverb(0.3, 0.12);
}

Sound LevelSuccess() {
  // All four parts and the cymbal share this tempo, so changing it keeps them together. The final
  // chord stands at position 10 in every part, counting from 0, and the hiss is placed by that
  // number: adding or removing a step before the chord means changing it too.
  const Tempo tempo{280};
  return (Play(Trumpet, tempo, "G4 C5 E5 G5 - E5 A5 - B5 - C6 - - - - -") +
          Play(Trumpet, tempo, "E4 G4 C5 E5 - C5 F5 - F5 - E5+G4 - - - - -") * 0.55 +
          Play(UprightBass, tempo, "C3 - - C3 - - F2 - G2 - C3 - - - - -") * 0.9 +
          Play(Glockenspiel, tempo, ". . . G6 . . . . . . C6 E6 G6 C7") * 0.6 +
          Hiss(1.3, 7500).Struck().After(tempo.TimeOf(10)) * 0.7)
      .Reverb(0.9, 0.25);
}

Sound LevelFail() { return Play(MutedTrombone, {180}, "C4 - B3 - Bb3 - A3 - - - - - -").Reverb(0.5, 0.15); }

Sound Woosh() { return Whoosh(0.42, {350, 800, 2000, 1100, 500}) + Whoosh(0.42, {200, 450, 250}) * 0.5; }

Sound CartoonBoing() {
  const Sound spring =
      Tone(Wave::Saw, 0.95, {130, 215, 235, 245, 250, 255}, {.rate = {17, 12}, .semitones = {4, 2.5, 1}});
  // Levelled after the filter and the shape, so that the thump's 0.4 is measured against a known
  // strength. The shape ends at 0, so no fade-out is needed.
  const Sound twang = spring.LowPass({500, 1900, 2300, 1700, 1100, 700}, 5).Shape({1, .8, .45, .22, .08, 0});
  return twang.Fade(0.004, 0).Level(1) + Thump(140, 0.1) * 0.4;
}

// A heavy landing on somebody: a thud, a splat, and the air going out of her in a squeak.
Sound Squash() {
  const Sound thud = Thump(65, 0.5) * 1.3 + Thump(115, 0.22) * 0.6;
  const Sound splat = Hiss(0.24, {2600, 900, 300}, 0.8).Struck() * 1.1;
  const Sound squeak =
      Tone(Wave::Triangle, 0.5, {980, 820, 600, 380}, {.rate = 15, .semitones = 1.2}).Shape({0, 1, .8, .4, 0}) * 0.3;
  // The squeak waits 0.14 s for the thud to land. Driving the three together makes them one blow
  // instead of three layers.
  return (thud + splat + squeak.After(0.14)).Overdrive(1.5).Reverb(0.3, 0.15);
}

Sound CartoonWhistleDown() { return SlideWhistle(0.65, {1750, 1450, 1000, 680, 470}); }

Sound CartoonWhistleDownLong() { return SlideWhistle(1.8, {2100, 1850, 1500, 1150, 820, 560, 400}); }

Sound FireworkWhistle() {
  // Tone and hiss both take this curve, so the rocket's breath climbs with its whistle.
  const Curve climb = {1100, 1900, 2400, 2700};
  const Sound rocket =
      (Tone(Wave::Triangle, 0.7, climb, {.jitter = 0.3}) + Hiss(0.7, climb, 4)).Shape({0, 1, .8, .5, 0});
  const Sound burst = Thump(90, 0.5) + Hiss(0.5, {1800, 500}, 0.5).Struck() + Crackle(1, {20, 130, 50, 0}, 4000) * 0.5;
  // The rocket lasts 0.7 s, so a burst at 0.72 leaves a blink of silence before the bang.
  return (rocket * 0.3 + burst.After(0.72)).Reverb(1, 0.25);
}

Sound RefereeWhistle() {
  // The rate of 38 appears twice, for the bend and for the chop; change both together, or they
  // come apart.
  const auto blow = [](double seconds) {
    // The pea, going round, chops the note and bends it.
    const Sound note = Tone(Wave::Triangle, seconds, {2500, 2700, 2700, 2700, 2620}, {38, 0.9, 0.15}).Tremolo(38, 0.6);
    return (note + Hiss(seconds, 2800, 3) * 0.25).Fade(0.012, 0.04);
  };
  return (blow(0.16) + blow(0.6).After(0.23)).Reverb(0.5, 0.15);
}

Sound Horn() {
  const auto honk = [](double seconds) {
    const Sound reed = Tone(Wave::Saw, seconds, {330, 405, 415, 405, 360}, {.jitter = 0.15});
    // Fades after the overdrive, which would otherwise lift the quiet ends again.
    return (reed.BandPass(1250, 3) + reed.BandPass(2500, 4) * 0.7 + reed * 0.15).Overdrive(2).Fade(0.012, 0.05);
  };
  return (honk(0.2) + honk(0.42).After(0.29)).Reverb(0.4, 0.15);
}

Sound Toy() {
  // One squeeze gives two squeaks, the second 1.3 times as high: 1350 Hz, then 1755 as the air
  // goes back in. It ends at 0.4 s, clear of the next at 0.48.
  const auto squeeze = [](double pitch) { return Squeak(0.22, pitch) + Squeak(0.15, pitch * 1.3).After(0.25) * 0.6; };
  return squeeze(1350) + squeeze(1480).After(0.48);
}

/// A long one, and a small question after it.
Sound Toot() {
  const auto parp = [](double seconds, const Curve& pitch) {
    const Sound flap = Tone(Wave::Saw, seconds, pitch, {.jitter = 1.5}).Tremolo({34, 22}, 0.6);
    return flap.LowPass({700, 1300, 900}, 3).Overdrive(2).Fade(0.01, 0.06);
  };
  // The falling pitch closes the long one; the short one rises from 170 to 330 Hz, which makes it
  // a question.
  return (parp(0.6, {150, 115, 100, 92, 70}) + parp(0.16, {170, 220, 330}).After(0.75) * 0.7).Reverb(0.25, 0.1);
}

Sound Snore() {
  const Sound rattle = Tone(Wave::Saw, 0.9, {34, 44, 40}, {.jitter = 1}).BandPass({420, 700, 620}, 2).Level(1);
  const Sound in = (rattle + Hiss(0.9, {600, 1000}, 3) * 0.2).Shape({0, .6, 1, 0});
  // In for 0.9 s, then out from 1.1 to 1.8 s; what is left of the 2.4 s turn holds the whistle's
  // echo and a pause.
  return (in + SlideWhistle(0.7, {1250, 1100, 800}).Level(0.2).After(1.1)).Folded(2.4);
}

}  // namespace

Recipes CartoonRecipes() {
  return {
      {"TapPop", TapPop, Loudness::Soft},
      {"Coin", Coin, Loudness::Soft},
      {"Collect", Collect},
      {"SublevelSuccess", SublevelSuccess},
      {"SublevelFail", SublevelFail},
      {"LevelSuccess", LevelSuccess},
      {"LevelFail", LevelFail},
      {"Woosh", Woosh},
      {"CartoonBoing", CartoonBoing},
      {"Squash", Squash},
      {"CartoonWhistleDown", CartoonWhistleDown},
      {"CartoonWhistleDownLong", CartoonWhistleDownLong},
      {"FireworkWhistle", FireworkWhistle},
      {"RefereeWhistle", RefereeWhistle},
      {"Horn", Horn},
      {"Toy", Toy},
      {"Toot", Toot},
      {"Snore", Snore, Loudness::Background, Playback::Loop},
  };
}

}  // namespace penny
