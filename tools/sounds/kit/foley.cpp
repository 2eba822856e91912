/*
 * Builds physical sounds in layers: a ringing or gliding body, often with a click of filtered
 * noise for the moment of contact, or a scatter of small grains. Layers are weighed against each
 * other first, and a final `Level(1)` then sets the peak of the mix. The noise and the random
 * choices come from one shared generator, so equal calls differ until it is reseeded.
 */
#include "kit/foley.h"

namespace penny {

Sound Click(double pitch, double seconds) { return Hiss(seconds, pitch, 2).Struck(0.0003).Level(1); }

Sound Thump(double pitch, double seconds) {
  // The overtones of the overdrive carry it on speakers too small for its pitch.
  const Sound body = Tone(Wave::Sine, seconds, {pitch * 1.8, pitch, pitch * 0.8, pitch * 0.7, pitch * 0.7}).Struck();
  // Overdrive hands the body back at a peak of 1, so 0.7 is the true ratio between the layers.
  return (body.Overdrive(2) + Click(pitch * 5, seconds / 2) * 0.7).Level(1);
}

Sound Wood(double pitch, double seconds) {
  // At a pitch of 200, the second mode rings at 316 Hz for 0.7 of the time.
  const Sound body = Ring(seconds, pitch, {{1, 1, 1}, {1.58, .7, .7}, {2.41, .7, .55}, {3.77, .5, .35}, {5.3, .3, .2}});
  return (body + Click(pitch * 4, seconds / 4) * 0.6).Level(1);
}

Sound Metal(double pitch, double seconds) {
  // Modes in close pairs beat against each other, which is the shimmer of a plate.
  std::vector<Mode> modes;
  for (double ratio : {1.0, 1.59, 2.3, 2.92, 3.61, 4.83, 6.27, 8.1, 10.7, 13.4, 17.2}) {
    modes.push_back({ratio, Random(0.6, 1) / std::sqrt(ratio), std::pow(ratio, -0.45)});
    // At 1000 Hz the twin lies 4 to 12 Hz higher, and the pair beats that many times a second.
    modes.push_back({ratio * Random(1.004, 1.012), 0.4 / ratio, std::pow(ratio, -0.45)});
  }
  return (Ring(seconds, pitch, modes) + Click(4000) * 0.5).Level(1);
}

Sound Shard() {
  const Sound ring =
      Ring(Random(0.08, 0.35), Random(2000, 6200), {{1, 1, 1}, {Random(1.3, 1.8), .7, .7}, {2.7, .5, .5}});
  return (ring + Click(7000, 0.008) * 0.5).Level(1);
}

Sound Bubble(double pitch) { return Tone(Wave::Sine, 0.015 + 50 / pitch, {pitch, pitch * 1.9}).Struck(0.002); }

Sound Bubbles(double seconds, const Curve& rate, double low, double high) {
  // Spread evenly by octave, not by hertz: from 400 to 1600, half of the bubbles start below 800.
  return Scatter(seconds, rate, [=] { return Bubble(low * std::pow(high / low, Random(0, 1))); });
}

Sound Crackle(double seconds, const Curve& rate, double pitch) {
  return Scatter(seconds, rate, [=] { return Click(pitch * Random(0.5, 1.6), Random(0.004, 0.018)); });
}

Sound Whoosh(double seconds, const Curve& pitch) {
  return Hiss(seconds, pitch, 2.5).Shape({0, .15, .6, 1, .45, .12, 0}).Level(1);
}

Sound Creak(double seconds, const Curve& rate, double pitch) {
  const Sound slips = Tone(Wave::Saw, seconds, rate, {.jitter = 1.2}).HighPass(pitch);
  return (slips.BandPass(pitch, 9) + slips.BandPass(pitch * 2.3, 12)).Flutter(25, 0.4).Fade(0.04, 0.08).Level(1);
}

Sound Squeak(double seconds, double pitch) {
  const Sound reed = Tone(Wave::Saw, seconds, {pitch * 0.7, pitch, pitch * 1.06, pitch * 0.85}, {.jitter = 0.35});
  return reed.LowPass(pitch * 2.2).Fade(seconds / 5, seconds / 3).Level(1);
}

}  // namespace penny
