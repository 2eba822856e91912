/*
 * Draws a run as a grid of captioned pictures, or as a single frame. The run is played twice:
 * first to list its moments, from which Choose takes the ones worth showing, and then to take
 * screenshots of just those. This works only because the same request gives the same run, with the
 * same frame numbers. WriteContactSheet then spreads the shots over pages.
 */
#include "playtest/sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/render/contact_sheet.h"

namespace penny {
namespace {

constexpr int kFrameWidth = 240;
constexpr int kColumns = 6;
constexpr size_t kFramesPerPage = 3 * kColumns;
constexpr double kShortestInterval = 0.2;
constexpr double kLongestInterval = 3;

struct Shot {
  Bitmap picture;
  Moment moment;
};

// Takes the request by value, since it puts its own watcher in place. The list it returns is never
// empty, which Choose relies on.
std::vector<Moment> MomentsToChooseFrom(PlayRequest request, const SheetOptions& options) {
  std::vector<Moment> moments;
  request.watch = [&](Harness& /*game*/, const Moment& moment) {
    // The frame in which a pick is made counts towards that pick: with fromPick at 2, the sheet
    // begins at the frame of the second tap.
    const size_t pick = moment.picksMade + (moment.pickAhead.empty() ? 0 : 1);
    const bool isInSpan = moment.time >= options.from && moment.time <= options.to && pick >= options.fromPick;
    if (options.frame || (isInSpan && !moment.isCovered)) moments.push_back(moment);
  };
  Play(request);
  if (moments.empty()) throw std::runtime_error("the run has no frame in that span");
  return moments;
}

/// Each pick starts the count anew, so that an outcome is seen at the same points however it was reached.
std::vector<Moment> Every(double interval, const std::vector<Moment>& moments) {
  std::vector<Moment> chosen;
  for (size_t index = 0; index < moments.size(); ++index) {
    const Moment& moment = moments[index];
    // Measured from the last chosen moment, whatever the reason it was chosen: after a pick at 1.2
    // s and with an interval of 0.5 s, the next is due at 1.7 s.
    const bool isDue = chosen.empty() || moment.time + kTimeTolerance >= chosen.back().time + interval;
    // The punch line is the last thing seen before the run ends or an offer covers it.
    const bool isLastSeen = index + 1 == moments.size() || moments[index + 1].frame != moment.frame + 1;
    if (isDue || isLastSeen || !moment.pickAhead.empty()) chosen.push_back(moment);
  }
  return chosen;
}

std::vector<Moment> Choose(const std::vector<Moment>& moments, const SheetOptions& options) {
  if (options.frame) {
    return {
        std::ranges::min(moments, {}, [&](const Moment& moment) { return std::abs(moment.time - *options.frame); })};
  }
  if (options.interval) return Every(*options.interval, moments);
  // Widens the interval until all fits on one page of 18. Ten seconds without a pick need about
  // 0.6 s. At around 3 s it gives up, and the rest goes on to further pages.
  double interval = kShortestInterval;
  while (interval < kLongestInterval && Every(interval, moments).size() > kFramesPerPage) interval += 0.05;
  return Every(interval, moments);
}

std::vector<Shot> Shoot(PlayRequest request, const std::vector<Moment>& moments) {
  std::vector<Shot> shots;
  request.watch = [&](Harness& game, const Moment& moment) {
    // The moments are in the order of their frames, so the number of shots taken is also the index
    // of the one awaited.
    if (shots.size() < moments.size() && moment.frame == moments[shots.size()].frame) {
      shots.push_back({game.Screenshot(), moment});
    }
  };
  Play(request);
  if (shots.size() < moments.size()) throw std::runtime_error("the run came out differently when it was drawn");
  return shots;
}

std::string CaptionOf(const Moment& moment) {
  return fmt::format("{:.1f} s{}", moment.time, moment.pickAhead.empty() ? "" : "  >>> PICK " + moment.pickAhead);
}

// The first page keeps the given path; for "out/run.png" the second is "out/run-2.png".
std::string PagePath(std::filesystem::path path, size_t page) {
  if (page > 1) path.replace_filename(fmt::format("{}-{}{}", path.stem().string(), page, path.extension().string()));
  return path;
}

}  // namespace

std::vector<std::string> WriteContactSheet(const PlayRequest& request, const SheetOptions& options) {
  const std::vector<Shot> shots = Shoot(request, Choose(MomentsToChooseFrom(request, options), options));
  if (options.frame) {
    shots.front().picture.SavePng(options.path);
    return {options.path};
  }
  std::vector<std::string> pages;
  for (size_t first = 0; first < shots.size(); first += kFramesPerPage) {
    ContactSheet page(kColumns, kFrameWidth);
    for (size_t index = first; index < std::min(first + kFramesPerPage, shots.size()); ++index) {
      page.Add(shots[index].picture, CaptionOf(shots[index].moment));
    }
    page.Save(pages.emplace_back(PagePath(options.path, first / kFramesPerPage + 1)));
  }
  return pages;
}

}  // namespace penny
