/*
 * Builds animal noises from voices, tones and filtered noise, and lists them for the renderer.
 * Each sound is layered with + and placed in time with After. The gains set only the balance
 * between layers, since Master brings the whole to its recipe's loudness.
 */
#include "kit/foley.h"
#include "kit/voice.h"
#include "recipe.h"

namespace penny {
namespace {

// Fades at both ends, so that the loop joins without a click.
Sound MouseLoop() {
  const auto chatter = [] { return Train(Random(0.15, 0.3), 10, [] { return Squeak(0.07, Random(2700, 3700)); }); };
  const Sound paws = Crackle(1.8, 45, 1800) * 0.25;
  return (Train(1.8, 2.2, chatter) + paws).Fade(0.005, 0.05);
}

Sound Bee() {
  Sound swarm;
  // Three close pitches, each with its own random wobble, drift against each other instead of
  // fusing into one note.
  for (double pitch : {205, 232, 251}) {
    const Curve flight = {pitch, pitch * 1.15, pitch * 0.95, pitch * 1.2, pitch * 1.05, pitch * 0.9};
    swarm.Add(0, Tone(Wave::Saw, 1.9, flight, {Random(3, 6), 0.6, 0.4}).Flutter(4, 0.6));
  }
  return (swarm * 0.4 + swarm.BandPass({1400, 2600, 1800, 2800, 1200}, 1.5)).LowPass(5500).Fade(0.15, 0.6);
}

Sound Racoon() {
  const Voice racoon{.throat = kCritter, .effort = 0.7, .breath = 0.25, .rasp = 0.4};
  const auto trill = [&](double seconds, const Curve& pitch) {
    return racoon.Say("reeir", seconds, pitch).Tremolo({19, 26}, 0.95);
  };
  return trill(0.45, {900, 1350, 1100}) + trill(0.25, {1100, 1500}).After(0.55) +
         trill(0.6, {1000, 1450, 1300, 850}).After(0.95);
}

Sound RacoonFootsteps() {
  const auto paw = [] { return (Wood(Random(520, 720), 0.05) + Click(4200).After(0.012) * 0.4) * Random(0.5, 1); };
  return Train(2, {9, 12, 10, 12}, paw).Reverb(0.25, 0.15);
}

Sound Scratch() {
  const auto claw = [] {
    // Drawn once, since both ends of the sweep depend on it: 2000 Hz rises to 3400.
    const double pitch = Random(1600, 2400);
    return (Hiss(0.15, {pitch, pitch * 1.7}, 3).Tremolo({90, 170}, 0.8) + Crackle(0.14, 250, 1200) * 0.5)
        .Fade(0.02, 0.07);
  };
  return Train(1.6, {5, 6, 5}, claw);
}

Sound CatHiss() {
  // Naming `vibrato` replaces Voice's default as a whole: rate and depth now come from Vibrato
  // itself, not from the 5.5 and 0.1 in Voice.
  const Voice cat{.throat = kCritter, .effort = 0.8, .breath = 0.15, .rasp = 0.5, .vibrato = {.jitter = 0.5}};
  const Sound hiss =
      (Hiss(0.8, {2800, 3600, 3200}, 2.5) + Hiss(0.8, 6000, 2) * 0.6).Shape({1, .9, .6, 0}).Fade(0.02, 0);
  // Eight letters share 0.55 s, about 0.07 s each, so the hiss at 0.48 s comes in with the last
  // one.
  return cat.Say("mreAAaou", 0.55, {430, 700, 820, 700, 480}) * 0.7 + (Click(1500, 0.05) + hiss).After(0.48);
}

Sound Meow() {
  const Voice cat{.throat = kCritter, .effort = 0.55, .breath = 0.08};
  return cat.Say("mieAAou", 0.5, {560, 760, 840, 740, 560}).Reverb(0.3, 0.12);
}

Sound Bark() {
  const Voice dog{.throat = kWoman, .effort = 1, .breath = 0.3, .rasp = 0.6};
  const auto woof = [&](double pitch) { return dog.Say("waau", 0.16, {pitch * 0.8, pitch * 1.2, pitch, pitch * 0.6}); };
  return (woof(420) + woof(470).After(0.26)).Reverb(0.3, 0.15);
}

Sound Panting() {
  const auto breath = [](double seconds, double formant) {
    return (Hiss(seconds, formant, 4) + Hiss(seconds, formant * 1.7, 5) * 0.7).Shape({0, 1, .6, 0});
  };
  // Four pairs of breaths, 0.32 s apart, end at 0.96 + 0.28 = 1.24 s. The rest of the 1.9 s turn
  // is a pause.
  return (breath(0.15, 850) + breath(0.11, 1150).After(0.17) * 0.45).Repeated(4, 0.32).Folded(1.9);
}

/// Far off, in the woods.
Sound Howl() {
  const Voice wolf{.throat = kWoman, .effort = 0.45, .breath = 0.08};
  const Sound call = wolf.Say("aoouuuuuuu", 1.5, {290, 470, 520, 520, 500, 450, 340}).Fade(0.1, 0.4);
  return call.LowPass(1800).Reverb(1.2, 0.4);
}

}  // namespace

Recipes AnimalRecipes() {
  // The name is also the seed that Master uses, so renaming a sound can change its random details.
  return {
      {"MouseLoop", MouseLoop, Loudness::Soft, Playback::Loop},
      {"Bee", Bee},
      {"Racoon", Racoon},
      {"RacoonFootsteps", RacoonFootsteps, Loudness::Soft},
      {"Scratch", Scratch},
      {"CatHiss", CatHiss},
      {"Meow", Meow, Loudness::Soft},
      {"Bark", Bark},
      {"Panting", Panting, Loudness::Background, Playback::Loop},
      {"Howl", Howl, Loudness::Soft},
  };
}

}  // namespace penny
