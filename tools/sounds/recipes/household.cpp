/*
 * Makes the sounds of doors, locks, cloth and tools. Latch and Jingle are the shared parts: the
 * first is a single mechanical click, the second a shower of small metal hits, and several recipes
 * reuse them at other pitches and rates. The rest is mostly timing, with After placing each part
 * against the one before, so changing a length usually means moving what follows it.
 */
#include "kit/foley.h"
#include "recipe.h"

namespace penny {
namespace {

// Everything scales with one pitch: at 1500 Hz the metal rings at 1500, the click sits at 3000 and
// the wood at 500. A lower pitch makes a heavier latch.
Sound Latch(double pitch) {
  return Metal(pitch, 0.09) * 0.7 + Click(pitch * 2, 0.03) * 0.7 + Wood(pitch / 3, 0.07) * 0.6;
}

// Pitch and length are drawn anew for each hit, so that no two keys or rings sound quite alike.
Sound Jingle(double seconds, const Curve& rate) {
  return Scatter(seconds, rate, [] { return Metal(Random(2300, 4200), Random(0.08, 0.25)); });
}

Sound DoorUnlock() {
  // The pins rattle for 0.2 s, a light latch follows at 0.34, and the heavy bolt with its thump at
  // 0.52.
  const Sound pins =
      Train(0.18, 34, [] { return Click(Random(3000, 4500)); }) + Hiss(0.2, 4200, 3).Fade(0.03, 0.05) * 0.25;
  return (pins * 0.45 + Latch(1500).After(0.34) * 0.5 + (Latch(950) + Thump(170, 0.12) * 0.6).After(0.52))
      .Reverb(0.3, 0.18);
}

Sound LightSwitch() { return (Latch(1700) * 0.5 + Latch(1100).After(0.05)).Reverb(0.25, 0.15); }

Sound DoorClose() {
  const Sound slam = (Thump(85, 0.3) + Wood(175, 0.3) + Latch(1200).After(0.035) * 0.5).Overdrive(1.8);
  // The slam lands at 0.12 s, before the 0.18 s rush of air is over. Only the slam is driven.
  return (Whoosh(0.18, {250, 600}) * 0.2 + slam.After(0.12)).Reverb(0.45, 0.22);
}

Sound CabinetOpen() {
  return (Latch(1100) * 0.6 + Creak(0.6, {55, 120, 260, 330, 210}, 950).After(0.08) + Wood(260, 0.14).After(0.7) * 0.5)
      .Reverb(0.3, 0.15);
}

Sound PrisonDoor() {
  const Sound bars = Train(0.85, {12, 19}, [] { return Metal(Random(380, 560), 0.2) * Random(0.5, 1); });
  const Sound rail = Hiss(0.9, {350, 600}, 2).Flutter(40, 0.4) * 0.35 + Creak(0.9, {420, 560, 500}, 1700) * 0.15;
  const Sound clang = Metal(185, 1.2) + Metal(310, 0.7) * 0.6 + Thump(90, 0.25) * 0.6;
  // The rail starts at 0.08 s and lasts 0.9, so it is fading out at 0.98 just as the clang strikes
  // at 0.97.
  return (Latch(700) * 0.6 + (bars * 0.45 + rail.Fade(0.1, 0.05)).After(0.08) + clang.After(0.97)).Reverb(1.1, 0.3);
}

// The rate swings between about 130 and 15 hits a second, which gives three shakes rather than one
// steady rattle.
Sound Keys() { return Jingle(0.8, {130, 15, 140, 15, 90, 0}).Reverb(0.25, 0.12); }

Sound OpenWindowBlinds() {
  const Sound slats = Train(0.95, {18, 42, 50, 30}, [] { return Wood(Random(950, 1500), 0.04) * Random(0.4, 1); });
  const Sound cord = Hiss(0.95, {1600, 3000, 3600, 2600}, 4).Fade(0.1, 0.1);
  return (slats + cord * 0.35 + Latch(1400).After(0.98) * 0.6).Reverb(0.25, 0.15);
}

Sound Curtains() {
  const Sound cloth = Hiss(0.6, {900, 2200, 1300}, 0.7).Flutter(25, 0.3).Shape({0, 1, .7, .25, 0});
  const Sound rail = Hiss(0.4, {3000, 5200}, 6).Fade(0.05, 0.15);
  return cloth + rail * 0.35 + Jingle(0.5, {40, 90, 10}) * 0.35;
}

Sound Scissor() {
  const auto snip = [] {
    // Swells towards the end and stops short, as the blades meet; the latch at 0.115 s is that
    // meeting.
    const Sound blades = Hiss(0.12, {3200, 6000}, 5).Flutter(200, 0.5).Shape({0, .6, 1}).Fade(0, 0.005).Level(0.6);
    return blades + Latch(Random(2300, 2500)).After(0.115) * 0.7;
  };
  return Train(0.9, 3.2, snip);
}

Sound Tearing() {
  const auto rip = [](double seconds) {
    const Sound fibres = Crackle(seconds, {250, 700, 1100}, 2400);
    // The fibres are used twice, plain and through a rising band, so the crackles coincide and the
    // rip seems to run up the paper.
    return (fibres + fibres.BandPass({900, 3200}, 3) * 2).Flutter(30, 0.4).Fade(0.02, 0.03);
  };
  return rip(0.17) * 0.7 + rip(0.5).After(0.23);
}

Sound PencilStroke() {
  const auto stroke = [](double seconds, const Curve& pitch) {
    return Click(1300) * 0.3 + Hiss(seconds, pitch, 1.8).Flutter(260, 0.5).Level(1).Shape({0, 1, .8, 0});
  };
  // Three strokes, up, down and up in pitch like a hand going back and forth, with pauses of 0.02
  // and 0.03 s between them.
  return stroke(0.16, {2600, 3600}) + stroke(0.14, {3400, 2400}).After(0.18) +
         stroke(0.34, {2300, 3800, 4200}).After(0.35);
}

Sound ShovelSand() {
  const Sound dig = Hiss(0.3, {2600, 1300}, 1.2).Flutter(150, 0.5).Level(1).Fade(0.008, 0.25) + Metal(720, 0.16) * 0.3 +
                    Thump(120, 0.1) * 0.4;
  const Sound toss = Crackle(0.38, {900, 500, 40}, 2800).Fade(0.06, 0.2) + Thump(100, 0.12).After(0.08) * 0.3;
  return dig + toss.After(0.45) * 0.6;
}

Sound BushSound() {
  const Sound leaves = Crackle(0.85, 750, 3800) + Hiss(0.85, 2800, 0.6) * 0.45;
  // The shape has three peaks, 1, 0.9 and 0.6, for three ever weaker rustles. The sparse twigs are
  // added outside it and keep their strength.
  return leaves.Shape({0, 1, .35, .9, .3, .6, .2, 0}) + Crackle(0.6, 10, 1200) * 0.4;
}

}  // namespace

Recipes HouseholdRecipes() {
  return {
      {"DoorUnlock", DoorUnlock},
      {"DoorClose", DoorClose},
      {"LightSwitch", LightSwitch, Loudness::Soft},
      {"CabinetOpen", CabinetOpen},
      {"PrisonDoor", PrisonDoor},
      {"Keys", Keys},
      {"OpenWindowBlinds", OpenWindowBlinds},
      {"Curtains", Curtains},
      {"Scissor", Scissor},
      {"Tearing", Tearing},
      {"PencilStroke", PencilStroke, Loudness::Soft},
      {"ShovelSand", ShovelSand},
      {"BushSound", BushSound},
  };
}

}  // namespace penny
