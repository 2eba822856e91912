/*
 * Turns a line of text into music. `Play` splits it into quavers, gets their times from the tempo
 * and their frequencies from `PitchOf`, and mixes in what the instrument returns, so a note can
 * ring on over the next ones.
 */
#include "kit/score.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

#include "kit/foley.h"

namespace penny {
namespace {

constexpr double kStrumDelay = 0.011;

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  for (std::string word; std::getline(stream, word, separator);) {
    // Repeated spaces and bar lines vanish here, so they take up no time, and callers get no empty
    // word.
    if (!word.empty() && word != "|") words.push_back(word);
  }
  return words;
}

double PitchOf(std::string_view note) {
  // The position in this string counts semitones above C, with spaces for the black keys: G is at
  // 7.
  const size_t step = std::string_view("C D EF G A B").find(note.front());
  const int octave = note.back() - '0';
  if (step == std::string_view::npos || octave < 0 || octave > 8) {
    throw std::invalid_argument(fmt::format("'{}' is not a note like C4, F#5 or Bb3", note));
  }
  // A name of one character has already failed the checks above, so `note[1]` exists.
  const int accidental = (note[1] == '#') - (note[1] == 'b');
  // Counts from A4 at 440 Hz: C4 lies 9 semitones lower, at about 261.6 Hz.
  return 440 * std::exp2(octave - 4 + (static_cast<int>(step) + accidental - 9) / 12.0);
}

}  // namespace

Sound Marimba(double pitch, double) {
  return Ring(0.9, pitch, {{1, 1, 1}, {4, .3, .3}, {9.9, .07, .08}}) + Click(1500, 0.012) * 0.1;
}

Sound Glockenspiel(double pitch, double) { return Ring(1.2, pitch, {{1, 1, 1}, {2.76, .25, .4}, {5.4, .1, .18}}); }

Sound Ukulele(double pitch, double seconds) {
  // The string is made at a fixed length and then cut, so its decay does not depend on how long
  // the note is held.
  return Pluck(1.1, pitch, 0.75).Slice(0, seconds + 0.04).Fade(0.002, 0.08);
}

Sound UprightBass(double pitch, double seconds) {
  return Pluck(2.2, pitch, 0.6).Slice(0, seconds + 0.05).Fade(0.006, 0.1);
}

Sound Ocarina(double pitch, double seconds) {
  const Sound tone = Tone(Wave::Triangle, seconds + 0.03, pitch, {.rate = 5.2, .semitones = {0, .06, .18}});
  return (tone + Hiss(seconds, pitch * 2, 6) * 0.05).Shape({1, .9, .7}).Fade(0.035, 0.09);
}

Sound Trumpet(double pitch, double seconds) {
  const Sound lips = Tone(Wave::Saw, seconds, pitch, {.rate = 6, .semitones = {0, .05, .2}, .jitter = 0.05});
  return lips.LowPass({pitch * 3, pitch * 7, pitch * 5, pitch * 4, pitch * 3}, 1.2).Fade(0.015, 0.05);
}

Sound Play(const Instrument& instrument, const Tempo& tempo, std::string_view notes) {
  const std::vector<std::string> quavers = Split(notes, ' ');
  Sound line;
  for (size_t start = 0; start < quavers.size(); ++start) {
    // The loop also visits the dashes a note was held through, and passes over them like rests.
    if (quavers[start] == "." || quavers[start] == "-") continue;
    size_t end = start + 1;
    while (end < quavers.size() && quavers[end] == "-") ++end;

    // A player leans on the beat, and never plays two notes quite alike.
    const double touch = (start % 2 == 0 ? 1 : 0.8) * Random(0.88, 1);
    double time = tempo.TimeOf(start);
    for (const std::string& note : Split(quavers[start], '+')) {
      line.Add(time, instrument(PitchOf(note), tempo.TimeOf(end) - tempo.TimeOf(start)) * touch);
      time += kStrumDelay;
    }
  }
  return line;
}

}  // namespace penny
