#include "playtest/explorer.h"

#include <algorithm>
#include <deque>

namespace penny {
namespace {

/// Long enough for the bar and the question to have popped in, so that they are inspected.
constexpr Seconds kThinkingTime = 0.7s;
/// Ends the branches of a scene that offers its choices again and again.
constexpr size_t kMostPicks = 12;

class Explorer {
 public:
  Explorer(const std::string& scene, const HarnessOptions& options)
      : request_{.scene = scene, .game = options, .thinkingTime = kThinkingTime} {
    request_.improvise = [this](const Picks& made, const Picks& offered) { return Branch(made, offered); };
  }

  Exploration Run() {
    bool needsAWin = true;
    for (; !untried_.empty(); untried_.pop_front()) {
      request_.picks = untried_.front();
      const PlayResult result = Play(request_);
      ++exploration_.branches;
      for (const Finding& finding : result.findings) Add(finding);
      if (result.stalled && !result.isOpenEnded) {
        Add({"the level hangs: no choice and no end after " +
                 (result.picks.empty() ? "its start" : result.picks.back()),
             result.trace.back().time, result.picks});
      }
      if (result.ending == Ending::Success || result.isOpenEnded) needsAWin = false;
    }
    if (needsAWin) Add({"the level cannot be won"});
    return exploration_;
  }

 private:
  /// The way that this run goes on; the other ways are left for later runs.
  std::optional<std::string> Branch(const Picks& made, const Picks& offered) {
    if (made.size() >= kMostPicks) return std::nullopt;
    std::optional<std::string> taken = offered.front();
    if ((taken == kContinue || taken == kSkip) && std::ranges::count(made, taken) > 0) return std::nullopt;
    if (taken == kSkip) taken.reset();
    for (const std::string& pick : offered) {
      if (pick != taken) untried_.emplace_back(made).push_back(pick);
    }
    return taken;
  }

  void Add(const Finding& finding) {
    if (std::ranges::count(exploration_.findings, finding.what, &Finding::what) == 0) {
      exploration_.findings.push_back(finding);
    }
  }

  PlayRequest request_;
  std::deque<Picks> untried_{Picks{}};
  Exploration exploration_;
};

}  // namespace

Exploration Explore(const std::string& scene, const HarnessOptions& options) { return Explorer(scene, options).Run(); }

}  // namespace penny
