#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "playtest/trace.h"

namespace penny {

using Picks = std::vector<std::string>;
inline constexpr const char* kSkip = "skip";
inline constexpr const char* kContinue = "continue";

enum class Ending { None, Success, Fail, Continue };
std::string NameOf(Ending ending);

/// Something wrong with a scene.
struct Finding {
  std::string what;
  /// When it was first seen, and the picks made until then.
  double time = 0;
  Picks picks;

  std::string Describe() const;
};

/// A frame of a run.
struct Moment {
  int frame = 0;
  double time = 0;
  size_t picksMade = 0;
  /// The pick that is made right after this frame, if any.
  std::string pickAhead;
  /// An ad, an offer or the loading cover hides the scene.
  bool isCovered = false;
};

struct PlayRequest {
  std::string scene;
  Picks picks;
  HarnessOptions game;
  /// How long choices stay on offer before the pick.
  Seconds thinkingTime{};
  /// A win goes straight on into the teaser, and the run ends at the offer of the premium story.
  bool playsTeaser = false;
  /// Asked, once `picks` are used up, about each further offer: the choices, the skip button or a continue. It may
  /// pick nothing.
  std::function<std::optional<std::string>(const Picks& made, const Picks& offered)> improvise;
  /// Called after every frame.
  std::function<void(Harness& game, const Moment& moment)> watch;
};

struct PlayResult {
  Ending ending = Ending::None;
  std::vector<TraceEvent> trace;
  Picks picks;
  std::vector<Finding> findings;
  /// A pick could not be made, or the game threw.
  bool brokeOff = false;
  /// The time ran out with nothing on offer.
  bool stalled = false;
  /// The scene is no level, or its level is tagged `OpenEnded`: it need not be won, nor come to an end.
  bool isOpenEnded = false;
  /// How long, in real seconds, the game took to start before the scene played.
  double launchSeconds = 0;
};

/// Every scene but the splash and the lobby.
std::vector<std::string> PlayableScenes(const HarnessOptions& options = {});

/// Plays a scene on a game of its own, until it is won or failed, until the continue offer opens with no pick left, or
/// for a minute after the last pick. The same request always gives the same run.
PlayResult Play(const PlayRequest& request);

}  // namespace penny
