#include "kit/foley.h"
#include "recipe.h"

namespace penny {
namespace {

/// An electric arc: mains hum, driven until it fizzes.
Sound Arc(double seconds) {
  const Sound hum = Tone(Wave::Saw, seconds, 100, {.jitter = 0.5}).HighPass(350, 2).Overdrive(5);
  return (hum + Hiss(seconds, 4500).Tremolo(100, 1)).Flutter(28, 0.7).LowPass(8000).Level(1);
}

/// A motor that runs at a steady speed. `seconds` must hold a whole number of its turns, or the loop would click.
Sound MotorLoop(double seconds, double pitch, double cutoff) {
  return Tone(Wave::Saw, 2 * seconds, pitch).LowPass(cutoff, 1.5).Slice(seconds, seconds).Level(1);
}

/// Dry, with a gap at the end, since it is played once as well as looped.
Sound HouseAlarm() {
  const auto whoop = [] { return Tone(Wave::Square, 0.34, {700, 1050, 1250, 1320}).LowPass(3000).Fade(0.01, 0.03); };
  return Train(1.6, 2.5, whoop).Folded(1.6);
}

Sound Siren() {
  // The mean pitch is 1000 Hz, so the wail ends on a whole cycle.
  const Curve wail = {620, 960, 1190, 1300, 1280, 1090, 870, 690, 620};
  const Sound once = Tone(Wave::Triangle, 2.4, wail) + Tone(Wave::Saw, 2.4, wail) * 0.25;
  // The car drives off: no script has to stop it.
  return once.Repeated(5, 2.4).Shape({1, 1, 1, 1, 0.6, 0.2, 0}).Fade(0.05, 0.3).Reverb(0.9, 0.2);
}

Sound Blower() {
  const Sound air = (Hiss(2.2, 1300, 0.5) + Hiss(2.2, 2700, 6) * 0.3).Crossfaded(0.2);
  return air + MotorLoop(2, 145, 2600).Tremolo(29, 0.4) * 0.9 + MotorLoop(2, 1160, 2000) * 0.15;
}

Sound Fan() { return Hiss(2.2, 620, 0.6).Crossfaded(0.2).Tremolo(15, 0.65) + MotorLoop(2, 90, 450) * 0.16; }

Sound Crane() {
  const Sound diesel = Train(3, {15, 23, 24, 24, 17}, [] { return Thump(Random(85, 100), 0.07); });
  const Sound winch = Tone(Wave::Saw, 3, {190, 330, 345, 350, 345, 220}, {.jitter = 0.1}).BandPass(1100, 1.5).Level(1);
  const Sound chain = Train(2.8, 9, [] { return Metal(Random(950, 1100), 0.07); });
  return Metal(210, 0.4) * 0.6 + (diesel * 0.6 + winch * 0.45 + chain * 0.35).Fade(0.15, 0.35);
}

Sound CarSkid() {
  Sound tyres = Hiss(1.1, {1500, 900}, 0.8) * 0.6;
  for (double pitch : {930, 1090}) {
    tyres.Add(0, Tone(Wave::Saw, 1.1, {pitch, pitch * 1.08, pitch, pitch * 0.8}, {31, 0.35, 0.7}).Flutter(35, 0.5));
  }
  return tyres.LowPass(3800).Fade(0.07, 0.3).Reverb(0.5, 0.2);
}

Sound Skate() {
  const Sound wheels =
      Hiss(1.7, {380, 560, 480, 330}, 1.6).Flutter(70, 0.4).Level(1) + Hiss(1.7, {2400, 1800}, 4) * 0.2;
  const Sound joints =
      Train(1.4, 2.6, [] { return Wood(Random(420, 480), 0.07) + Wood(380, 0.07).After(0.085) * 0.8; });
  return (wheels * 0.45 + joints).Fade(0, 0.7);
}

Sound Phonedial() {
  const auto tones = [](double seconds, double low, double high) {
    return (Tone(Wave::Sine, seconds, low) + Tone(Wave::Sine, seconds, high)).Fade(0.004, 0.008);
  };
  return tones(0.12, 852, 1477) + tones(0.11, 697, 1209).Repeated(2, 0.19).After(0.21) +
         tones(0.75, 440, 480).After(0.75) * 0.7;
}

Sound CameraShutter() {
  const auto blade = [](double pitch) {
    return Click(pitch, 0.05) + Metal(pitch / 2, 0.06) * 0.5 + Wood(480, 0.04) * 0.4;
  };
  const Sound winder = Tone(Wave::Saw, 0.24, {420, 640, 600}).BandPass(2400, 2).Tremolo(60, 0.6).Fade(0.02, 0.05);
  return (blade(3600) + blade(2600).After(0.085)).Overdrive(2) + winder.Level(0.25).After(0.17);
}

Sound Spark() {
  const Sound zaps =
      Arc(0.16).Fade(0.002, 0.1) + Arc(0.08).Fade(0.002, 0.04).After(0.27) + Arc(0.3).Fade(0.002, 0.25).After(0.44);
  return (zaps + Crackle(0.95, {90, 50, 60, 5}, 4800)).Reverb(0.25, 0.12);
}

Sound Electricity() { return (Arc(2).Tremolo(9, 0.4) + Crackle(2, 60, 4200) * 0.7).Fade(0.005, 0.25); }

Sound WhiteNoise() { return (Noise(1.3).LowPass(8500).Tremolo(50, 0.2) + Click(1200)).Fade(0.003, 0.2); }

/// An old telephone on the wall: the hammer beats on its two bells, and it rings twice.
Sound PhoneRing() {
  const auto ring = [] {
    return Train(0.8, 22, [] { return Metal(Random(1580, 1660), 0.05) + Metal(Random(2300, 2400), 0.04) * 0.5; });
  };
  return (ring() + ring().After(1.2)).Fade(0.003, 0.1).Reverb(0.3, 0.12);
}

}  // namespace

Recipes MachineRecipes() {
  return {
      {"HouseAlarm", HouseAlarm, Loudness::Soft, Playback::Loop},
      {"Siren", Siren, Loudness::Soft},
      {"Blower", Blower, Loudness::Soft, Playback::Loop},
      {"Fan", Fan, Loudness::Soft, Playback::Loop},
      {"Crane", Crane},
      {"CarSkid", CarSkid},
      {"Skate", Skate},
      {"Phonedial", Phonedial, Loudness::Soft},
      {"CameraShutter", CameraShutter},
      {"Spark", Spark},
      {"Electricity", Electricity},
      {"WhiteNoise", WhiteNoise, Loudness::Soft},
      {"PhoneRing", PhoneRing},
  };
}

}  // namespace penny
