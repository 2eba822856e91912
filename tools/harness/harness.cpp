/*
 * Plays the real game from code. The machine holds the log, store and clock, which outlast the
 * engine, and hands them to each engine it starts. Waiting is done by running frames until a
 * condition holds, so time passes only as the caller steps. Taps look up a node, check that it can
 * be reached, feed a point to the input service and run a frame for it to take effect.
 */
#include "harness/harness.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/boot.h"
#include "core/game_manager.h"
#include "harness/offered_choices.h"
#include "meta/wardrobe.h"
#include "platform/desktop/capture.h"
#include "platform/device/clock.h"
#include "platform/engine.h"
#include "platform/offline/ad_screen.h"
#include "platform/offline/offline_sdks.h"
#include "platform/render/canvas.h"
#include "platform/scene/world.h"
#include "platform/settings/settings.h"
#include "platform/store/prefs.h"
#include "platform/store/sqlite_store.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/input.h"

namespace penny {
namespace {

/// Whether `path` names the node: its last name is the node's, and the others are ancestors', in order.
bool Matches(const Node& node, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (node.name != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  // Any ancestor may carry the next name, so "a/c" matches a node at "a/b/c". The rest of the path
  // is then matched from that ancestor upward.
  for (const Node* above = node.Parent(); above != nullptr; above = above->Parent()) {
    if (Matches(*above, path.substr(0, slash))) return true;
  }
  return false;
}

/// "is hidden", "is covered by 'dim'"...
std::string WhyOutOfReach(Node& node) {
  // The order matters: a hidden node is reported as such before its tap area is looked at, and a
  // cover is only sought for a node that would respond.
  if (!node.IsActive()) return "is hidden";
  const TapArea* area = node.Get<TapArea>();
  if (area == nullptr || !area->enabled || !area->Responds()) return "takes no taps";
  const TapArea* cover = HitTest(ScreenPointOf(node));
  return cover != nullptr ? fmt::format("is covered by '{}'", cover->node->Path())
                          : "is off screen, or faded or shrunk away";
}

}  // namespace

/// What outlasts a restart, and the engine that does not.
struct Harness::Machine final : LogSink {
  explicit Machine(const HarnessOptions& options)
      : store(options.storePath.empty() ? std::make_unique<PrefStore>()
                                        : std::make_unique<SqliteStore>(options.storePath)) {}

  void Write(LogLevel level, const std::string& message) override { log.push_back({level, message}); }

  void StartEngine(const HarnessOptions& options) {
    // The fixtures go in first, because earlier folders win.
    std::vector<std::string> roots = options.fixtures;
    roots.emplace_back(PENNY_CONTENT_DIR);
    engine.emplace(std::move(roots), options.seed);
    engine->Provide<LogSink>(*this);
    engine->Provide<PrefStore>(*store);
    engine->Provide<Clock>(clock);
    // Services belong to the engine, so this has to follow its creation.
    if (!options.settings.empty()) Service<Settings>().Override(options.settings);
  }

  static void Launch(const std::string& scene) {
    ProvideOfflineSdks();
    Boot(scene);
  }

  std::vector<LogLine> log;
  std::unique_ptr<PrefStore> store;
  Clock clock;
  /// Opened for the first picture, since most runs take none.
  std::optional<Capture> capture;
  // Declared last so that it is destroyed first, while the log, store and clock that it was given
  // still exist.
  std::optional<Engine> engine;
};

Harness::Harness(HarnessOptions options) : options_(std::move(options)), machine_(std::make_unique<Machine>(options_)) {
  machine_->StartEngine(options_);
  // Not part of StartEngine, so a restart does not put the outfit on again.
  if (!options_.outfit.empty()) {
    Wardrobe::Add(options_.outfit);
    Wardrobe::Wear(options_.outfit);
  }
}

Harness::~Harness() = default;

void Harness::Launch() {
  Machine::Launch("");
  Step();
}

void Harness::LaunchInto(const std::string& scene) {
  Machine::Launch(scene);
  if (!RunUntil([&] { return SceneName() == scene; }, 10s)) throw HarnessError("'" + scene + "' did not load");
}

void Harness::Restart(Seconds later) {
  SkipClock(later);
  // The present reading, with `later` already added, becomes the new start while the old engine
  // still exists.
  machine_->clock.start = machine_->clock.Now();
  // The old engine must be gone before a new one takes over the same store, log and clock.
  machine_->engine.reset();
  machine_->StartEngine(options_);
}

void Harness::Step(float seconds) { machine_->engine->Step(seconds); }

void Harness::Run(Seconds duration) {
  for (long frames = std::lround(duration.count() / kFrameSeconds); frames > 0; --frames) Step();
}

// Checks before each frame and once more after the last: a limit of 1 s allows 60 frames and 61
// checks. A condition that already holds costs no frame, and a limit of 0 just tests it.
bool Harness::RunUntil(const std::function<bool()>& condition, Seconds limit) {
  for (long frames = std::lround(limit.count() / kFrameSeconds); !condition(); --frames) {
    if (frames == 0) return false;
    Step();
  }
  return true;
}

void Harness::RunUntilScene(const std::string& scene, Seconds limit) {
  const auto isOnView = [&] {
    // Without a game manager there is no loading cover to wait for.
    return SceneName() == scene &&
           (!GameManager::Instance || GameManager::Instance->globalUI->loadingScreen->alpha <= 0);
  };
  if (!RunUntil(isOnView, limit))
    throw HarnessError(fmt::format("'{}' did not come up; '{}' is loaded", scene, SceneName()));
}

void Harness::SkipClock(Seconds duration) {
  // Fractions of a second are rounded to the nearest whole tick of the clock.
  machine_->clock.start += std::chrono::round<Clock::Tick>(std::chrono::duration<double>(duration));
}

Node* Harness::Find(const std::string& name) {
  std::vector<Node*> matches = Service<World>().Root().Subtree();
  std::erase_if(matches, [&](const Node* node) { return !Matches(*node, name); });
  if (matches.empty()) return nullptr;
  // Pairs compare from the left and false is less than true, so shown beats hidden and, among the
  // shown, tappable beats the rest. Equals go to the first in the subtree's order.
  return std::ranges::max(matches, {},
                          [](Node* node) { return std::pair(node->IsActive(), TapPointOf(node).has_value()); });
}

// Throws when nothing has the name, whereas CanTap just returns false.
bool Harness::IsShown(const std::string& name) { return Get(name).IsActive(); }

bool Harness::CanTap(const std::string& name) {
  Node* node = Find(name);
  return node != nullptr && TapPointOf(node);
}

std::string Harness::SceneName() { return Service<Scenes>().ActiveName(); }

Bitmap Harness::Screenshot() {
  if (!machine_->capture) machine_->capture.emplace();
  return machine_->capture->Frame();
}

void Harness::Tap(const std::string& name, Seconds patience) {
  // A timeout is ignored here because the next line reports it better: Get throws if the node is
  // missing, and TapNow says why it is out of reach.
  std::ignore = RunUntil([&] { return CanTap(name); }, patience);
  TapNow(Get(name));
}

void Harness::TapNow(NodeArg target) {
  const std::optional<Vec2> point = TapPointOf(target);
  if (!point) throw HarnessError(fmt::format("cannot tap '{}': it {}", target->Path(), WhyOutOfReach(*target)));
  TapAt(*point);
}

void Harness::TapAt(Vec2 point) {
  Service<Input>().Tap(point);
  Step();
}

void Harness::Pick(const std::string& pick, Seconds patience) {
  const auto isInReach = [&] {
    Node* choice = OfferedChoiceNamed(pick);
    return choice != nullptr && TapPointOf(choice);
  };
  std::ignore = RunUntil(isInReach, patience);
  // Looked up afresh after the wait. A choice that is offered but out of reach goes on to TapNow,
  // which throws with the reason.
  Node* choice = OfferedChoiceNamed(pick);
  if (choice == nullptr) throw HarnessError("'" + pick + "' was not offered");
  TapNow(choice);
}

bool Harness::IsAdShowing() { return Service<World>().Find<AdScreen>() != nullptr; }

Node* Harness::InterstitialCloseButton() {
  // A video has the button too, but beside a countdown, and closing it forfeits the reward.
  return CanTap("fullScreenAd/closeAd") && !IsShown("fullScreenAd/countdown") ? Find("fullScreenAd/closeAd") : nullptr;
}

bool Harness::FinishAd() {
  if (!RunUntil(IsAdShowing, 1s)) return false;
  const auto isOver = [] { return !IsAdShowing(); };
  // The wait ends when a video has played out or an interstitial can be closed, and only the
  // latter needs a tap. If neither happens in the default 60 s, the check below throws after one
  // more second.
  if (RunUntil([&] { return isOver() || InterstitialCloseButton() != nullptr; }) && !isOver())
    TapNow(InterstitialCloseButton());
  if (!RunUntil(isOver, 1s)) throw HarnessError("the ad does not end");
  return true;
}

bool Harness::LogLine::IsFault() const {
  constexpr std::array kRoutine{"Tapped:", "Ads toggled:", "Analytics toggled:", "Set full consent."};
  // Only the start of the message counts: "Tapped: x" is routine, but an error that mentions
  // "Tapped:" further on is a fault.
  return level == LogLevel::Error &&
         std::ranges::none_of(kRoutine, [this](const char* start) { return message.starts_with(start); });
}

const std::vector<Harness::LogLine>& Harness::Logged() const { return machine_->log; }

// Includes the routine notes that IsFault leaves out.
std::vector<std::string> Harness::Errors() const {
  std::vector<std::string> errors;
  for (const LogLine& line : Logged()) {
    if (line.level == LogLevel::Error) errors.push_back(line.message);
  }
  return errors;
}

// Looks at messages of every level, with case mattering.
bool Harness::HasLogged(const std::string& fragment) const {
  return std::ranges::any_of(Logged(),
                             [&](const LogLine& line) { return line.message.find(fragment) != std::string::npos; });
}

}  // namespace penny
