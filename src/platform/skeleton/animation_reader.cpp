/*
 * Reads animation definitions on demand: ReadAll asks for each name, and reading one asks Named
 * for whatever it builds on, which reads that first and keeps the result. Within Read the order
 * matters. The length comes first, since inherited laps, sways and sounds are fitted to it; then
 * come the bases, the constants that replace their tracks, and the keys, which start from what
 * those tracks show at time 0. Poses borrowed from other animations go through the same lookup.
 */
#include "platform/skeleton/animation_reader.h"

#include <fmt/core.h>

#include <algorithm>

namespace penny {
namespace {

/// An animation that takes no time never ends, and one that takes longer than this is a slip of the keyboard.
constexpr Range kLength{0.01F, 600};
// Starts at 0, below the shortest length, so that a key can set the opening pose.
constexpr Range kKeyTime{0, kLength.high};
constexpr Range kRepeat{1, 1000};

float KeyTime(const std::string& when, const Data& key) {
  return key.WithText(when).NumberIn(kKeyTime, "a key's time");
}

float LastKeyTime(const Data& keys) {
  // Keys must rise in time, which ReadKeys checks, so the last entry is also the latest.
  return keys.Entries().empty() ? 0 : KeyTime(keys.Entries().back().first, keys.Entries().back().second);
}

void ReadSounds(const Data& sounds, Animation& animation) {
  for (const auto& [when, name] : sounds.Entries()) {
    const float time = name.WithText(when).Number();
    if (time < 0 || time >= animation.length) {
      name.Fail(fmt::format("a sound must start within the animation's length, {}", animation.length));
    }
    animation.sounds.push_back({time, AudioClip::Load(name)});
  }
}

}  // namespace

void AnimationReader::AddLibrary(const Data& library) {
  for (const auto& [name, data] : library.Entries()) definitions_[name].push_back({data});
}

void AnimationReader::ReadAll() {
  for (const auto& [name, versions] : definitions_) rig_.animations[name] = Named(versions.back().data.WithText(name));
}

// The result refers into definitions_. AddLibrary may move the definitions of a name when it adds
// another, so it must not run while such a reference is in use.
const Animation& AnimationReader::Named(const Data& name) {
  const auto known = definitions_.find(name.Text());
  if (known == definitions_.end()) name.Fail(UnknownName("animation", name.Text(), NamesOf(definitions_)));
  // Runs from the newest definition to the oldest. If "walk" is redefined as like "walk", the
  // newer one is open when the name comes up again, and the search falls through to the older.
  // When all of them are open, the name depends on itself.
  for (auto version = known->second.rbegin(); version != known->second.rend(); ++version) {
    if (version->animation) return *version->animation;
    if (version->isOpen) continue;  // it is building on the definition that it replaces
    version->isOpen = true;
    return version->animation.emplace(Read(name.Text(), version->data));
  }
  name.Fail(fmt::format("'{}' is built on itself", name.Text()));
}

Animation AnimationReader::Read(const std::string& name, const Data& data) {
  // A bare name is short for a definition with nothing but "like".
  if (data.IsText()) return Read(name, data.WithEntries({{"like", data}}));
  data.AllowKeys({"like", "repeat", "length", "blend", "face", "with", "keys", "sway", "sounds", "opening", "travels"});

  const Data::List bases = data.Optional("like").OneOrMany();
  const Data* repeats = data.Find("repeat");
  const int repeat = repeats != nullptr ? repeats->Integer() : 1;
  if (repeats != nullptr) repeats->RequireWithin(kRepeat, "'repeat'");

  Animation animation{name};
  // The first base alone sets the natural length: 0.8 seconds repeated 3 times gives 2.4. Without
  // an explicit length, a later last key extends it, and the bases are stretched to fill the
  // result.
  const float baseLength = bases.empty() ? 0 : Named(bases.front()).length * static_cast<float>(repeat);
  const Data* length = data.Find("length");
  animation.length = length != nullptr ? length->NumberIn(kLength, "'length'")
                                       : std::max(baseLength, LastKeyTime(data.Optional("keys")));
  animation.blend = data.NumberOr("blend", animation.blend);
  animation.travels = data.Find("travels") != nullptr && data["travels"].Flag();
  // Where two bases move the same channel, the later one's track replaces the earlier one's. Sways
  // and sounds add up instead.
  for (const Data& base : bases) animation.Inherit(Named(base), repeat);

  Data with = data.Optional("with");
  if (const Data* face = data.Find("face")) with = face->WithEntries({{"face", *face}}).Over(with);
  const ChannelValues constants = ReadValues(with);
  // A constant is a track with a single key, which holds its value for the whole animation and
  // replaces an inherited track.
  for (const auto& [channel, value] : constants) animation.tracks[channel] = {{{0, value}}, rig_.IsStepped(channel)};

  ReadKeys(data.Optional("keys"), constants, animation);
  ReadSways(data.Optional("sway"), animation);
  ReadSounds(data.Optional("sounds"), animation);
  if (const Data* opening = data.Find("opening")) animation.opening = AudioClip::Load(*opening);
  return animation;
}

void AnimationReader::ReadKeys(const Data& keys, const ChannelValues& constants, Animation& animation) {
  // Keys go from pose to pose: what a key leaves out stays as it was, and waits for the next key that moves anything.
  struct Moment {
    float time = 0;
    std::optional<Ease> ease;
    bool moves = true;
    Pose pose;
  };
  std::vector<Moment> moments{{.pose = rig_.setupPose}};
  // The first moment is the setup pose with the bases and constants laid over it, so a channel
  // first keyed at 1 second still has a value to start from at 0.
  for (const auto& [channel, track] : animation.tracks) moments[0].pose[channel] = track.Sample(0);

  std::vector<bool> isKeyed(rig_.setupPose.size());
  for (const auto& [when, key] : keys.Entries()) {
    const float time = KeyTime(when, key);
    if (time < moments.back().time || time > animation.length) {
      key.Fail(fmt::format("keys must rise from 0 to the animation's length, {}", animation.length));
    }
    // A key at the time of the last moment edits that moment, as one at 0 does with the opening
    // pose. A later one copies the pose before it and does not count as moving until something
    // below says so.
    if (time > moments.back().time) moments.push_back({.time = time, .moves = false, .pose = moments.back().pose});
    Moment& moment = moments.back();
    if (key.IsText()) {
      // "hold" repeats the pose and marks it as a move, so curves get a key here: with a hold at 1
      // and a new pose at 2, the motion waits until 1 to begin.
      moment.moves = key.OneOf<bool>("key", {{"hold", true}});
      continue;
    }
    if (const Data* ease = key.Find("ease")) moment.ease = ReadEase(*ease);
    if (key.Find("pose") != nullptr) {
      // A pose replaces the bones completely, so those that it leaves out return to the setup. The
      // copy stops where the slots begin, which keeps their pictures.
      std::copy_n(rig_.setupPose.begin(), rig_.SlotsBegin(), moment.pose.begin());
      moment.moves = true;
    }
    for (const auto& [channel, value] : ReadValues(key, constants)) {
      moment.pose[channel] = value;
      // Swapping a picture alone is no movement. Counting it as one would give every keyed bone a
      // key here and break up its curve.
      moment.moves = moment.moves || !rig_.IsStepped(channel);
      isKeyed[channel] = true;
    }
  }

  for (size_t channel = 0; channel < isKeyed.size(); ++channel) {
    // Channels that no key mentions keep their inherited or constant tracks.
    if (!isKeyed[channel]) continue;
    Track& track = animation.tracks[channel] = {{}, rig_.IsStepped(channel)};
    for (const Moment& moment : moments) {
      // Stepped tracks take every moment, since repeating a value changes nothing in them. Other
      // tracks skip the moments that moved nothing.
      if (moment.moves || track.stepped) track.keys.push_back({moment.time, moment.pose[channel], moment.ease});
    }
  }
}

void AnimationReader::ReadSways(const Data& sways, Animation& animation) const {
  for (const auto& [part, waves] : sways.Entries()) {
    for (const Data& wave : waves.OneOrMany()) {
      Sway sway{.cycles = wave.NumberOr("cycles", 1),
                .phase = wave.NumberOr("phase", 0),
                .from = wave.NumberOr("from", 0),
                .to = wave.NumberOr("to", animation.length)};
      for (const auto& [property, amplitude] : wave.Entries()) {
        if (property == "cycles" || property == "phase" || property == "from" || property == "to") continue;
        sway.amplitude = amplitude.Number();
        // "scale" yields two channels, so it adds two sways of equal amplitude.
        for (const size_t channel : poses_.Channels(part, property, amplitude)) {
          sway.channel = channel;
          animation.sways.push_back(sway);
        }
      }
    }
  }
}

// A channel may occur more than once in the result. Callers write the values in order and the last
// one wins: named parts beat the face, the face beats the constants, and those beat the poses.
ChannelValues AnimationReader::ReadValues(const Data& entries, const ChannelValues& overPoses) {
  ChannelValues values;
  if (const Data* poses = entries.Find("pose")) {
    for (const Data& name : poses->OneOrMany()) AddPose(name, values);
    // A picture that an earlier key swapped stays swapped, unless the pose has one of its own.
    for (const auto& constant : overPoses) {
      const bool isPosed = std::ranges::count(values, constant.first, &ChannelValues::value_type::first) > 0;
      // Constants for bones always return, because a pose resets the bones in ReadKeys.
      if (isPosed || constant.first < rig_.SlotsBegin()) values.push_back(constant);
    }
  }
  if (const Data* face = entries.Find("face")) AddPose(face->WithText("face/" + face->Text()), values);
  for (const auto& [part, value] : entries.Entries()) {
    if (part != "pose" && part != "face" && part != "ease") poses_.Read(part, value, values);
  }
  return values;
}

void AnimationReader::AddPose(const Data& name, ChannelValues& values) {
  const size_t at = name.Text().rfind('@');
  // Without an "@" the position is npos, and substr keeps the whole name.
  const Animation& source = Named(name.WithText(name.Text().substr(0, at)));
  const Data when = name.WithText(at == std::string::npos ? "0" : name.Text().substr(at + 1));
  const float time = when.Text() == "end" ? source.length : when.Number();
  // Only tracks are sampled; the sways of the source do not enter the pose.
  for (const auto& [channel, track] : source.tracks) values.emplace_back(channel, track.Sample(time));
}

}  // namespace penny
