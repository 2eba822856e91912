/*
 * Plays one scene from launch to its end and records picks, findings and trace in a PlayResult.
 * Each turn of the loop looks at the frame that has just run, clears away an ad or offer screen or
 * else tries the next pick, and only then steps the game, so a tap takes effect in the following
 * frame. The plan starts as the requested picks and grows when `improvise` answers; the number of
 * picks made is the index of the next one. Signals from the end screen set the ending, and
 * exceptions turn into a finding and brokeOff.
 */
#include "playtest/playthrough.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "core/game_manager.h"
#include "core/level/sub_level.h"
#include "core/level_end_screen.h"
#include "core/rate_screen.h"
#include "harness/offered_choices.h"
#include "meta/offer_screen.h"
#include "meta/vip_level_screen.h"
#include "platform/render/canvas.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/input.h"
#include "playtest/inspector.h"
#include "services/ads_manager.h"

namespace penny {
namespace {

constexpr double kSecondsAfterLastPick = 60;
/// Ends a run whose game time stands still.
constexpr double kRealSecondsAfterLastPick = 180;
/// How long something on offer may stay out of reach: while it pops in, or the camera arrives.
constexpr double kSecondsToReach = 4;
// A fault that shows for fewer frames than this can go unseen.
constexpr int kFramesBetweenInspections = 10;

class Playthrough : public Trackable {
 public:
  Playthrough(const PlayRequest& request, PlayResult& result)
      : request_(request), result_(result), game_(request.game), tracer_(request.scene, result.trace) {
    LevelEndScreen::won.Subscribe(this, [this] { End(Ending::Success); });
    LevelEndScreen::lost.Subscribe(this, [this] { End(Ending::Fail); });
    LevelEndScreen::continueOffered.Subscribe(this, [this] { OnContinueOffered(); });
  }

  void Run() {
    try {
      const auto launchStart = std::chrono::steady_clock::now();
      game_.LaunchInto(request_.scene);
      result_.launchSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - launchStart).count();
      for (OfferScreen* offer : Screens().node->FindAllInChildren<OfferScreen>()) offerScreens_.emplace_back(offer);
      const SubLevel* level = GameManager::CurrentLevelObject();
      result_.isOpenEnded = level == nullptr || level->node->tag == "OpenEnded";
      // The launch must not eat into the time limits, so they start here.
      RestartTimers();
      while (RunFrame()) game_.Step();
    } catch (const std::exception& error) {
      // Errors logged before the exception are often its cause, so they come first in the
      // findings.
      ReportLoggedErrors();
      Report(error.what());
      result_.brokeOff = true;
    }
    tracer_.Note("end", NameOf(result_.ending));
  }

 private:
  static GlobalUI& Screens() { return *GameManager::Instance->globalUI; }

  /// Looks at the frame that has just run, and acts for the next. False when the run is over.
  bool RunFrame() {
    // picksMade leaves out a pick made in this very frame; that one is filled in below as
    // pickAhead.
    Moment moment{frame_++, tracer_.Now(), result_.picks.size(), "", IsCovered()};
    ReportLoggedErrors();
    if (moment.frame % kFramesBetweenInspections == 0 && !moment.isCovered) {
      for (const std::string& fault : inspector_.InspectScene()) Report(fault);
    }
    if (request_.playsTeaser && result_.ending == Ending::Success) RunTeaser();
    // The order matters: IsOutOfTime throws when a planned pick is left, and a run that is already
    // over must not get that far. Leaving the scene ends the run too.
    const bool goesOn = !isOver_ && !IsOutOfTime() && Harness::SceneName() == request_.scene;
    if (goesOn && !DismissInterruption()) moment.pickAhead = TryToPick();
    // Comes after TryToPick, so that the watcher knows the pick, and before the next step, so that
    // it still sees the scene as it was before the tap.
    if (request_.watch) request_.watch(game_, moment);
    return goesOn;
  }

  void RunTeaser() {
    if (Screens().levelEndScreen->node->IsActive()) {
      AdsManager::instance->HideMrec();
      Screens().levelEndScreen->Hide();
      Screens().rateScreen->node->SetActive(false);
      GameManager::CurrentLevelObject()->CheckOutVIPLevel();
    }
    // Overrides the isOver_ that the win has set, so the run goes on, picks included, until the
    // premium screen shows.
    isOver_ = Screens().vipLevelScreen->node->IsActive();
  }

  /// The global screens hold them all, and a search of the world each frame would be most of a run's cost.
  const OfferScreen* ShownOffer() const {
    const auto shown =
        std::ranges::find_if(offerScreens_, [](const auto& offer) { return offer && offer->node->IsActive(); });
    return shown != offerScreens_.end() ? shown->Get() : nullptr;
  }

  // Looks at alpha as well as at activity: an end screen that is active but still transparent
  // hides nothing yet.
  bool IsCovered() const {
    return Harness::IsAdShowing() || Screens().loadingScreen->alpha > 0 || ShownOffer() != nullptr ||
           (Screens().levelEndScreen->node->IsActive() && Screens().levelEndScreen->layout->alpha > 0);
  }

  // Either clock can end the run. With the last pick at 12 s of game time, it ends at 72 s, or
  // earlier if 180 real seconds have gone by. A planned pick that is still open then is an error;
  // without one, the run has stalled if no choice is on offer.
  bool IsOutOfTime() {
    if (Time::Now() + kTimeTolerance < lastPickTime_ + kSecondsAfterLastPick &&
        Time::RealNow() < lastPickRealTime_ + kRealSecondsAfterLastPick) {
      return false;
    }
    const Picks offered = NamesOnOffer();
    if (const auto pick = PlannedPick()) {
      throw HarnessError(fmt::format("'{}' was never offered; on offer: [{}]", *pick, fmt::join(offered, ", ")));
    }
    result_.stalled = offered.empty();
    return true;
  }

  /// Sits through videos, closes interstitials and declines offer screens. False when none is up.
  bool DismissInterruption() const {
    Node* wayOut = nullptr;
    if (Harness::IsAdShowing()) {
      wayOut = Harness::InterstitialCloseButton();
    } else if (const auto* offer = ShownOffer()) {
      wayOut = offer->lose->node;
    } else {
      return false;
    }
    // An ad without a close button gets no tap, but the true returned below still holds back the
    // picks until it is gone.
    if (const auto point = wayOut != nullptr ? TapPointOf(wayOut) : std::nullopt) Service<Input>().Tap(*point);
    return true;
  }

  /// The pick for which a tap was queued, if any.
  std::string TryToPick() {
    if (!PlannedPick()) Improvise();
    std::string pick = PlannedPick().value_or("");
    Node* target = pick.empty() ? nullptr : TargetOf(pick);
    if (target == nullptr) {
      // An offer that goes away and comes back starts its waiting time afresh.
      offeredSince_.reset();
      return "";
    }
    if (!offeredSince_) offeredSince_ = Time::Now();
    const double waited = Time::Now() - *offeredSince_;
    // The skip button is tapped without thinking time.
    if (pick != kSkip && waited < request_.thinkingTime.count()) return "";

    const std::optional<Vec2> point = TapPointOf(target);
    if (!point) {
      // The wait counts from the start of the offer, thinking time included: after 0.7 s of
      // thinking, 3.3 s are left for the target to come within reach.
      if (waited < kSecondsToReach) return "";
      throw HarnessError(fmt::format("choice '{}' is covered or outside the view", pick));
    }
    for (const std::string& fault : Inspector::InspectChoice(pick, *target)) Report(fault);
    Service<Input>().Tap(*point);
    result_.picks.push_back(pick);
    tracer_.Note("pick", pick);
    RestartTimers();
    return pick;
  }

  /// What to tap for `pick`; null until it is offered.
  static Node* TargetOf(const std::string& pick) {
    if (pick != kSkip && pick != kContinue) return OfferedChoiceNamed(pick);
    const LevelEndScreen& end = *Screens().levelEndScreen;
    const Button& continueButton =
        end.btnPayToContinue->node->IsActive() ? *end.btnPayToContinue : *end.btnRewardedContinue;
    Node* button = pick == kSkip ? Screens().tapToSkip->node : continueButton.node;
    return button->IsActive() ? button : nullptr;
  }

  static Picks NamesOnOffer() {
    Picks names;
    for (const OfferedChoice& choice : OfferedChoices()) names.push_back(choice.name);
    return names;
  }

  // Gives the same pick in every frame until TryToPick adds it to result_.picks, and nothing once
  // the plan is used up.
  std::optional<std::string> PlannedPick() const {
    return result_.picks.size() < plan_.size() ? std::optional(plan_[result_.picks.size()]) : std::nullopt;
  }

  // Called in each frame without a planned pick. Remembering the declined offer keeps `improvise`
  // from being asked about it over and over; a changed list of names is a new offer. Skip is put
  // forward only when there is no choice.
  void Improvise() {
    if (!request_.improvise) return;
    Picks offered = NamesOnOffer();
    if (offered.empty() && TargetOf(kSkip) != nullptr) offered = {kSkip};
    if (!offered.empty() && offered != declined_) Consider(offered);
  }

  void Consider(const Picks& offered) {
    if (const auto pick = request_.improvise(result_.picks, offered)) {
      plan_.push_back(*pick);
    } else {
      declined_ = offered;
    }
  }

  // With a pick still planned, the run goes on and TryToPick taps the button once it is active.
  // Otherwise `improvise` is asked at once, and if it declines, the run ends here.
  void OnContinueOffered() {
    if (!PlannedPick() && request_.improvise) Consider({kContinue});
    if (!PlannedPick()) End(Ending::Continue);
  }

  // The first ending stands; later signals change nothing while isOver_ is set.
  void End(Ending ending) {
    if (!std::exchange(isOver_, true)) result_.ending = ending;
  }

  void RestartTimers() {
    lastPickTime_ = Time::Now();
    lastPickRealTime_ = Time::RealNow();
    offeredSince_.reset();
    declined_.clear();
  }

  void ReportLoggedErrors() {
    for (; logLinesRead_ < game_.Logged().size(); ++logLinesRead_) {
      const Harness::LogLine& line = game_.Logged()[logLinesRead_];
      if (line.IsFault()) Report(line.message);
    }
  }

  // Compares the wording only, so a fault seen in a hundred frames is one finding, with the time
  // and picks of its first sighting.
  void Report(const std::string& what) {
    if (std::ranges::count(result_.findings, what, &Finding::what) > 0) return;
    result_.findings.push_back({what, tracer_.Now(), result_.picks});
  }

  const PlayRequest& request_;
  PlayResult& result_;
  Harness game_;
  Tracer tracer_;
  Inspector inspector_;
  std::vector<Handle<OfferScreen>> offerScreens_;

  // A copy, because Consider appends to it. request_ must stay declared above it, as members are
  // initialised in that order.
  Picks plan_ = request_.picks;
  /// The offer that `improvise` has let pass.
  Picks declined_;
  std::optional<double> offeredSince_;
  double lastPickTime_ = 0;
  double lastPickRealTime_ = 0;
  size_t logLinesRead_ = 0;
  int frame_ = 0;
  bool isOver_ = false;
};

}  // namespace

std::string NameOf(Ending ending) {
  // In the order of the enum's values, which serve as the index.
  constexpr std::array kNames{"none", "success", "fail", kContinue};
  return kNames.at(static_cast<size_t>(ending));
}

std::string Finding::Describe() const {
  return fmt::format("{} (at {:.1f} s, picks [{}])", what, time, fmt::join(picks, ","));
}

std::vector<std::string> PlayableScenes(const HarnessOptions& options) {
  const Harness game(options);
  std::vector<std::string> scenes = Service<Scenes>().Names();
  std::erase_if(scenes, [](const std::string& name) { return name == "Splash" || name == "Lobby"; });
  return scenes;
}

PlayResult Play(const PlayRequest& request) {
  PlayResult result;
  Playthrough(request, result).Run();
  return result;
}

}  // namespace penny
