/*
 * Makes blows, breakages and falls, mostly from a thump for the weight, a burst of noise for the
 * contact and scattered debris for what comes after. Punch and Rubble are shared parts. Where
 * Overdrive is applied matters: it fuses the layers inside it into one hit, while debris added
 * later stays crisp.
 */
#include "kit/foley.h"
#include "kit/voice.h"
#include "recipe.h"

namespace penny {
namespace {

// Pitch and colour are random on each call, so the run of punches in Fighting does not repeat
// itself.
Sound Punch() {
  return (Thump(Random(100, 160), 0.22) + Hiss(0.13, Random(900, 2200), 0.7).Struck() * 1.4).Overdrive(2);
}

// The stones thin out from 70 a second to 3 and grow quieter as they settle.
Sound Rubble(double seconds) {
  const Sound stones = Scatter(seconds, {70, 35, 12, 3}, [] { return Click(Random(300, 1500), Random(0.04, 0.12)); });
  return (stones + Crackle(seconds, {300, 80, 10}, 2800) * 0.35).Shape({1, .7, .3});
}

Sound GlassBreaking() {
  const Sound burst = Hiss(0.35, {5000, 3500}, 0.5).Struck() * 1.5 + Wood(620, 0.08) * 0.7;
  return (burst + Scatter(1.1, {190, 45, 25, 12, 4}, Shard).Shape({1, .7, .45, .3})).Reverb(0.5, 0.2);
}

Sound WoodHit() { return (Wood(340, 0.28) + Thump(130, 0.14) * 0.45).Overdrive(2).Reverb(0.3, 0.15); }

Sound WoodHit2() {
  return (Wood(520, 0.24) + Wood(230, 0.2) * 0.6 + Crackle(0.14, {400, 0}, 2400) * 0.45)
      .Overdrive(2.2)
      .Reverb(0.3, 0.15);
}

Sound WoodDrop() {
  // The rate climbs from 4.5 to 26 a second, so the gaps shrink from about 0.22 to 0.04 s, as with
  // anything that bounces to rest. Each bounce lands on one end of the plank or the other, by an
  // even chance.
  const Sound bounces = Train(0.7, {4.5, 7, 13, 26}, [] { return Wood(Random(0, 1) < 0.5 ? 310 : 405, 0.2); });
  return (bounces.Shape({1, .6, .3, .08}) + Thump(110, 0.15) * 0.4).Overdrive(1.5).Reverb(0.35, 0.18);
}

Sound MetalHit() { return (Metal(430, 1.3) + Thump(170, 0.08) * 0.4).Reverb(0.4, 0.15); }

Sound HeadHit() {
  const Sound bonk = Tone(Wave::Triangle, 0.38, {620, 430, 380, 360, 350}).Struck();
  const Sound birds = Train(0.5, 6.5, [] { return Squeak(0.08, Random(2500, 3000)); });
  return (bonk * 1.2 + Wood(760, 0.1) * 0.7 + Thump(130, 0.15) * 0.5 + birds.After(0.33) * 0.1).Reverb(0.3, 0.15);
}

Sound WallBreak() {
  const Sound blow = (Thump(70, 0.7) + Hiss(0.8, {1300, 350, 200}, 0.5).Struck() * 2).Overdrive(2.5);
  // The rubble joins after the overdrive, so its single stones stay distinct.
  return (blow + Rubble(1.5).After(0.06)).Reverb(0.7, 0.22);
}

Sound CarCrash() {
  const Sound panels = Scatter(0.45, {70, 20}, [] { return Metal(Random(170, 650), Random(0.15, 0.45)); });
  // The panels go through the overdrive with the blow, to sound crushed; the glass and the hubcap
  // are added later and stay clear.
  const Sound crunch = (Thump(75, 0.5) + Hiss(0.8, {2000, 700}, 0.5).Flutter(60, 0.7).Struck() + panels).Overdrive(3);
  const Sound hubcap = Train(0.9, {6, 9, 15, 28}, [] { return Metal(840, 0.16); }).Shape({1, .7, .2});
  return (crunch + Scatter(0.9, {90, 25, 3}, Shard).After(0.08) * 0.45 + hubcap.After(0.8) * 0.3).Reverb(0.6, 0.2);
}

/// A cloud of dust with fists sticking out of it.
Sound Fighting() {
  const Voice brawler{.throat = kWoman, .effort = 0.8, .rasp = 0.4};
  // The scuffle is set to a low level before anything is added, so it remains a bed under the
  // blows. The last punch ends at 1.95 + 0.08 + 0.22 = 2.25 s, within its 2.3.
  Sound brawl = Hiss(2.3, 900, 0.6).Flutter(13, 1).Fade(0.1, 0.5).Level(0.3);
  for (double time : {0.0, 0.24, 0.4, 0.72, 0.88, 1.2, 1.48, 1.62, 1.95}) {
    brawl.Add(time, Whoosh(0.13, {600, 2200}) * 0.4 + Punch().After(0.08) * Random(0.65, 1));
  }
  brawl.Add(0.55, brawler.Say("aau", 0.22, {460, 500, 330}) * 0.5);
  brawl.Add(1.08, Metal(610, 0.5) * 0.6);
  brawl.Add(1.33, brawler.Say("uuh", 0.18, {330, 230}) * 0.45);
  brawl.Add(1.83, Squeak(0.14, 1400) * 0.3);
  return brawl.Reverb(0.3, 0.15);
}

Sound Footsteps() {
  Sound walk;
  for (int step = 0; step < 4; ++step) {
    // Left and right foot differ in pitch, and the 4% of chance is too small to mix them up: 330
    // reaches 343 at most, 385 drops to 370 at least.
    const double pitch = (step % 2 == 0 ? 330 : 385) * Random(0.96, 1.04);
    const Sound heel = Wood(pitch, 0.07) * 0.7 + Thump(120, 0.08) * 0.5;
    const Sound sole = Hiss(0.09, pitch * 4).Struck(0.008) * 0.6;
    walk.Add(0.01 + step * 0.36, heel + sole.After(0.045));
  }
  // The turn is the four steps times their spacing, 1.44 s, so the first step of the next turn
  // comes 0.36 s after the fourth. Change the number of steps or the spacing in the loop and here
  // alike.
  return walk.Reverb(0.25, 0.12).Folded(4 * 0.36);
}

}  // namespace

Recipes ImpactRecipes() {
  return {
      {"GlassBreaking", GlassBreaking}, {"WoodHit", WoodHit},
      {"WoodHit2", WoodHit2},           {"WoodDrop", WoodDrop},
      {"MetalHit", MetalHit},           {"HeadHit", HeadHit},
      {"WallBreak", WallBreak},         {"CarCrash", CarCrash},
      {"Fighting", Fighting},           {"Footsteps", Footsteps, Loudness::Background, Playback::Loop},
  };
}

}  // namespace penny
