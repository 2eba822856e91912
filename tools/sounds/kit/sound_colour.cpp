#include "kit/filter.h"
#include "kit/sound.h"

namespace penny {
namespace {

Sound Filtered(const Sound& sound, double Filter::Output::*output, const Curve& frequency, double q) {
  Filter filter;
  return sound.Map(
      [&](double sample, double progress) { return filter.Next(sample, frequency.At(progress), q).*output; });
}

/// One pair of facing walls: echoes `delay` samples apart, each duller than the last, gone after `seconds`.
Sound Echoes(const Sound& sound, size_t delay, double seconds) {
  const double feedback = std::pow(0.001, delay / (seconds * kSampleRate));
  std::vector<double> line(delay);
  size_t position = 0;
  double dulled = 0;
  return sound.Map([&](double sample, double) {
    double& slot = line[position++ % delay];
    dulled = std::lerp(dulled, slot, 0.6);
    slot = sample + feedback * dulled;
    return dulled;
  });
}

/// An all-pass filter, which smears separate echoes into a wash.
Sound Diffused(const Sound& sound, size_t delay) {
  constexpr double kFeedback = 0.6;
  std::vector<double> line(delay);
  size_t position = 0;
  return sound.Map([&](double sample, double) {
    double& slot = line[position++ % delay];
    const double delayed = slot;
    slot = sample + kFeedback * delayed;
    return delayed - kFeedback * slot;
  });
}

}  // namespace

Sound Sound::LowPass(const Curve& cutoff, double q) const { return Filtered(*this, &Filter::Output::low, cutoff, q); }

Sound Sound::HighPass(const Curve& cutoff, double q) const { return Filtered(*this, &Filter::Output::high, cutoff, q); }

Sound Sound::BandPass(const Curve& centre, double q) const { return Filtered(*this, &Filter::Output::band, centre, q); }

Sound Sound::Overdrive(double amount) const {
  return Level(amount).Map([](double sample, double) { return std::tanh(sample); }).Level(1);
}

Sound Sound::Reverb(double seconds, double wet) const {
  const Sound dry = Slice(0, Seconds() + seconds);
  Sound room;
  // Prime lengths, so that the echoes do not pile up into a pitch.
  for (size_t delay : {887, 1013, 1153, 1297, 1451, 1607, 1783, 1949}) room.Add(0, Echoes(dry, delay, seconds));
  for (size_t delay : {479, 283, 101}) room = Diffused(room, delay);
  return dry + room.Fade(0, seconds / 4) * (wet / 4);
}

}  // namespace penny
