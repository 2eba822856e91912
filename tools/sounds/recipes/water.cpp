/*
 * Makes water, rain, spray and thunder from filtered noise, bubbles and small knocks. Jet and
 * Splash are the shared building blocks for the pistol, the hose, the splash and the explosion;
 * the other recipes layer their own. Longer recipes stagger their layers with After and overlap
 * them, so that one stage covers the start or end of another.
 */
#include "kit/foley.h"
#include "recipe.h"

namespace penny {
namespace {

/// Water under pressure, and the spatter where it lands.
Sound Jet(double seconds, const Curve& pitch) {
  return Hiss(seconds, pitch, 0.9).Flutter(45, 0.5).Level(1) + Bubbles(seconds, 200, 600, 3800) * 0.85;
}

Sound Splash(double seconds) {
  // The sheet of water dies away within `seconds`, but the drops run for 1.2 times as long and
  // thin out, so 0.85 gives drops until 1.02.
  const Sound sheet =
      Hiss(seconds, {1300, 3000, 3800}, 0.5).Flutter(50, 0.5).Shape({1, .6, .25, .08, 0}).Fade(0.012, 0);
  return sheet.Level(1) + Bubbles(seconds * 1.2, {260, 120, 40, 8}, 450, 2800).Shape({1, .7, .4});
}

Sound WaterPouring() {
  // The note of the vessel rises as it fills.
  const Sound stream = Bubbles(2, 190, 450, 2600);
  // Train gets a function instead of a finished sound, so that each glug can draw its own pitch.
  const Sound glugs = Train(1.9, {6, 8}, [] { return Bubble(Random(240, 360)); });
  return (stream + stream.BandPass({550, 1400}, 5) * 2 + glugs * 0.4 + Hiss(2, 3000) * 0.12)
      .Fade(0.08, 0.4)
      .Reverb(0.3, 0.15);
}

Sound WaterGun() {
  const auto squirt = [] {
    return Click(1400) * 0.5 + Jet(0.3, {2200, 4800, 3200}).Fade(0.02, 0.2) + Bubble(520) * 0.4;
  };
  return Train(1.1, 2.7, squirt);
}

Sound WaterHose() {
  const Sound tap = Squeak(0.13, 1700) * 0.3;
  return tap + (Jet(2.3, {1500, 3000, 3000, 3100, 2800}) + Hiss(2.3, 450) * 0.3).Fade(0.12, 0.5).After(0.08);
}

Sound WaterSplash() { return (Bubble(170) * 0.7 + Splash(0.85).After(0.02)).Reverb(0.4, 0.15); }

Sound WaterExplosion() {
  // The jet outlives the splash: its fade begins at 0.9 seconds, about when the sheet of water is
  // gone, and ends at 2.2.
  return (Thump(75, 0.5) * 0.9 + Metal(520, 0.25) * 0.4 + Splash(1) + Jet(2.2, {1200, 2600, 2200}).Fade(0.1, 1.3) * 0.6)
      .Reverb(0.6, 0.2);
}

Sound Flush() {
  const Sound lever = Metal(900, 0.1) * 0.4 + Wood(280, 0.12).After(0.09) * 0.5;
  const Sound rush = Hiss(2.3, {700, 1600, 1300, 900, 500}, 0.7).Flutter(22, 0.35).Level(1);
  const Sound swirl = Hiss(2.3, {500, 900, 550, 800, 420, 600, 300}, 5) * 0.6 + Bubbles(2.3, 130, 300, 1800) * 0.9;
  const Sound gulps = Train(0.75, {9, 6}, [] { return Bubble(Random(160, 290)); });
  // The water fades from 1.65 to 2.45 seconds. The gulps enter at 1.95 and run until about 2.7, so
  // the drain has the last word.
  return (lever + (rush + swirl).Fade(0.25, 0.8).After(0.15) + gulps.After(1.95) * 0.6).Reverb(0.5, 0.25);
}

/// A shower that comes and goes, so that it can be played once as well as looped.
Sound Rain() {
  const Sound wash = Hiss(4, 3200, 0.4).Flutter(2, 0.1) * 0.22 + Hiss(4, 600, 0.5) * 0.1;
  return (wash + Crackle(4, 190, 3800) + Bubbles(4, 22, 1100, 3400) * 0.3).Fade(0.3, 0.9);
}

Sound LightningBolt() {
  const Sound crack =
      (Hiss(0.5, {5000, 1500}, 0.4).Flutter(110, 1).Struck().Level(1) + Crackle(0.2, {600, 50}, 3000)).Overdrive(3);
  // Shape follows Overdrive so that the rumble really dies away; distorting afterwards would lift
  // the quiet end again.
  const Sound thunder = Hiss(2.4, {520, 240, 170, 120}, 0.6).Flutter(11, 0.7).Overdrive(2).Shape({1, .8, .45, .18, 0});
  return (crack + thunder.Fade(0.08, 0)).Reverb(1.2, 0.3);
}

Sound Spray() {
  const auto puff = [](double seconds) {
    return (Hiss(seconds, 6500, 1.2) + Hiss(seconds, 3600, 4) * 0.4).Fade(0.015, 0.07);
  };
  return Click(2000) * 0.6 + puff(0.22) + puff(0.85).After(0.33);
}

}  // namespace

Recipes WaterRecipes() {
  return {
      {"WaterPouring", WaterPouring},
      {"WaterGun", WaterGun},
      {"WaterHose", WaterHose},
      {"WaterSplash", WaterSplash},
      {"WaterExplosion", WaterExplosion},
      {"Flush", Flush},
      {"Rain", Rain, Loudness::Soft, Playback::Loop},
      {"LightningBolt", LightningBolt},
      {"Spray", Spray},
  };
}

}  // namespace penny
