#include "kit/voice.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "kit/filter.h"

namespace penny {
namespace {

/// The shape of a man's mouth for one letter, and how much voice and air come through it.
struct Phone {
  char letter;
  double f1, f2, f3, voicing, air;
};

constexpr Phone kPhones[] = {
    {'a', 760, 1180, 2500, 1, 0},     {'A', 690, 1660, 2450, 1, 0},   {'e', 520, 1850, 2520, .95, 0},
    {'i', 300, 2250, 2950, .8, 0},    {'o', 500, 860, 2450, .95, 0},  {'u', 330, 780, 2300, .75, 0},
    {'@', 580, 1300, 2450, .9, 0},    {'b', 220, 850, 2200, .08, 0},  {'d', 220, 1700, 2650, .08, .03},
    {'g', 230, 1900, 2250, .08, .04}, {'h', 680, 1400, 2500, 0, .3},  {'l', 350, 1050, 2800, .6, 0},
    {'m', 240, 1000, 2200, .45, 0},   {'n', 240, 1550, 2600, .45, 0}, {'r', 430, 1200, 1600, .75, 0},
    {'w', 290, 620, 2200, .5, 0},     {'y', 270, 2150, 3000, .55, 0}, {' ', 500, 1300, 2450, 0, 0},
};

const Phone& FindPhone(char letter) {
  for (const Phone& phone : kPhones) {
    if (phone.letter == letter) return phone;
  }
  throw std::invalid_argument(fmt::format("a voice cannot say '{}'", letter));
}

/// An "h" has no shape of its own: it is air through a mouth that is ready for the next letter.
std::vector<Phone> Spell(std::string_view letters) {
  std::vector<Phone> phones;
  for (char letter : letters) phones.push_back(FindPhone(letter));
  for (size_t i = 1; i < phones.size(); ++i) {
    Phone& before = phones[i - 1];
    if (before.letter == 'h') before = {'h', phones[i].f1, phones[i].f2, phones[i].f3, before.voicing, before.air};
  }
  return phones;
}

/// One property of the letters, sample by sample, gliding from each letter to the next.
Sound Articulate(const std::vector<Phone>& phones, double seconds, double Phone::*property) {
  const size_t last = phones.size() - 1;
  return Silence(seconds).Map([&](double, double progress) {
    const double position = std::max(progress * phones.size() - 0.5, 0.0);
    const auto index = static_cast<size_t>(position);
    return std::lerp(phones[index].*property, phones[std::min(index + 1, last)].*property, position - index);
  });
}

struct Tract {
  double throat;
  Sound pitch, f1, f2, f3;

  /// Passes the source through the formants in series, each at least `bandwidth` wide.
  Sound Resonate(Sound source, double bandwidth) const {
    std::array<Filter, 7> filters;
    for (size_t i = 0; i < source.samples.size(); ++i) {
      // Like a singer, the voice opens its mouth on high notes, to keep the first formant above the pitch.
      const double first = std::max(f1.samples[i] * throat, pitch.samples[i] * 1.05);
      const double second = std::max(f2.samples[i] * throat, first * 1.4);
      const std::array<double, 7> formants = {first,         second,        f3.samples[i] * throat, 3500 * throat,
                                              4500 * throat, 5600 * throat, 6800 * throat};
      for (size_t n = 0; n < formants.size(); ++n) {
        const double width = bandwidth + pitch.samples[i] * 0.2 + n * n * 16;
        source.samples[i] = filters[n].Next(source.samples[i], formants[n], formants[n] / width).low;
      }
    }
    // Stands in for the formants above the seventh, without which the voice is muffled.
    return source + source.HighPass(2600 * throat) * 4;
  }
};

/// Holds the power steady, which would otherwise leap whenever a harmonic crosses a formant.
Sound Steadied(const Sound& sound) {
  const Sound power = sound.Map([](double sample, double) { return sample * sample; });
  const Sound smooth = power.LowPass(18, 0.5);
  const size_t lag = SampleCount(0.018);
  Sound steady = sound;
  for (size_t i = 0; i < steady.samples.size(); ++i) {
    steady.samples[i] /= std::sqrt(smooth.samples[std::min(i + lag, steady.samples.size() - 1)] + 1e-12);
  }
  return steady;
}

/// The buzz of the vocal folds. With rasp, every other cycle is weaker than its neighbours.
Sound Glottis(const Voice& voice, const Sound& pitch) {
  Sound buzz = Oscillate(Wave::Saw, pitch);
  const Sound halfPitch = Oscillate(Wave::Sine, pitch * 0.5).Flutter(40, 0.5);
  const double openness = 0.03 + 0.5 * voice.effort * voice.effort;
  double softened = 0;
  for (size_t i = 0; i < buzz.samples.size(); ++i) {
    softened = std::lerp(softened, buzz.samples[i], openness);
    buzz.samples[i] = softened * (1 + 0.6 * voice.rasp * halfPitch.samples[i]);
  }
  return buzz;
}

}  // namespace

Sound Voice::Say(std::string_view letters, double seconds, const Curve& pitch) const {
  const std::vector<Phone> phones = Spell(letters);
  const auto track = [&](double Phone::*property) { return Articulate(phones, seconds, property); };
  const Tract tract{throat, PitchTrack(seconds, pitch, vibrato), track(&Phone::f1), track(&Phone::f2),
                    track(&Phone::f3)};
  const Sound voiced = Steadied(tract.Resonate(Glottis(*this, tract.pitch), 55)).Flutter(70, 0.05 + 0.35 * rasp);
  const Sound whispered = Steadied(tract.Resonate(Noise(seconds).HighPass(500).LowPass(2200, 0.5), 180));

  const Sound voicing = track(&Phone::voicing);
  const Sound air = track(&Phone::air);
  Sound speech = Silence(seconds);
  for (size_t i = 0; i < speech.samples.size(); ++i) {
    speech.samples[i] = voicing.samples[i] * (voiced.samples[i] + breath * whispered.samples[i]) +
                        air.samples[i] * whispered.samples[i];
  }
  return speech.Fade(0.025, std::min(0.25, seconds / 3)).Level(1);
}

}  // namespace penny
