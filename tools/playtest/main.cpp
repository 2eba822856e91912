/*
 * Turns the command line into runs of the game and prints what they find. Declare ties each option
 * to a field, Run checks the scene names and chooses between listing, playing every branch and
 * playing one run, and the bool it returns becomes the exit code. PlayOne completes the request,
 * plays it once for the report, and hands the same request to the contact sheet, so that the
 * pictures show the run that was reported.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "platform/content/error.h"
#include "playtest/explorer.h"
#include "playtest/sheet.h"

namespace penny {
namespace {

/// Without it, the choices would be gone before a picture could show them.
constexpr float kSheetThinkingSeconds = 0.7F;

struct Options {
  std::vector<std::string> scenes;
  bool list = false;
  bool all = false;
  bool trace = false;
  // Empty when the option is not given, so that PlayOne can tell an explicit 0 from the default.
  std::optional<float> think;
  PlayRequest play;
  SheetOptions sheet;
};

// The options are written through references when the command line is parsed, so `options` must
// still be alive then.
void Declare(CLI::App& app, Options& options) {
  app.add_option("scene", options.scenes, "The scene to play; with --all, any number of them");
  app.add_flag("--list", options.list, "Print the playable scenes");
  app.add_flag("--all", options.all, "Play every branch of the scenes, or of all scenes; exit 1 on any finding");
  // Each --picks takes one argument at most, so a scene name after it is not swallowed: in
  // "--picks 1,skip Name", Name is still the scene. Repeated --picks add up.
  app.add_option("--picks", options.play.picks, "Slot numbers, tap methods, skip and continue, with commas")
      ->delimiter(',')
      ->allow_extra_args(false)
      ->expected(0, 1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  app.add_option("--seed", options.play.game.seed, "The seed of the game's random numbers");
  app.add_flag("--teaser", options.play.playsTeaser, "After a win, go on into the teaser of the premium story");
  app.add_option("--think", options.think, "Seconds before each pick: 0, or 0.7 for a --sheet without --trace");
  app.add_option("--content", options.play.game.fixtures, "A folder to lay over the shipped content")
      ->check(CLI::ExistingDirectory)
      ->allow_extra_args(false);
  app.add_option("--outfit", options.play.game.outfit, "Play with this skin bought and put on, such as Pirate");
  app.add_flag("--trace", options.trace, "Print what happens, one JSON object a line");

  SheetOptions& sheet = options.sheet;
  auto* sheetOption =
      app.add_option("--sheet", sheet.path, "Write a contact sheet; a long one goes on in NAME-2.png...");
  app.add_option("--interval", sheet.interval, "Seconds between its frames; by default they fill one page")
      ->check(CLI::PositiveNumber)
      ->needs(sheetOption);
  app.add_option("--from", sheet.from, "Its first second")->needs(sheetOption);
  app.add_option("--to", sheet.to, "Its last second")->needs(sheetOption);
  app.add_option("--from-pick", sheet.fromPick, "Begin it at this pick, counted from 1")->needs(sheetOption);
  app.add_option("--frame", sheet.frame, "Make it one 540x960 frame, of this second")->needs(sheetOption);
}

void Print(FILE* stream, const std::string& scene, const std::vector<Finding>& findings) {
  for (const Finding& finding : findings) fmt::print(stream, "{}: {}\n", scene, finding.Describe());
}

// Goes on after a scene with findings, so that one call reports on all of them. The flush shows
// each result as soon as its scene is done, even through a pipe.
bool PlayAll(const std::vector<std::string>& scenes, const HarnessOptions& game) {
  bool isClean = true;
  for (const std::string& scene : scenes) {
    const auto [branches, findings] = Explore(scene, game);
    Print(stdout, scene, findings);
    fmt::print("{}: {} branches, {} findings\n", scene, branches, findings.size());
    std::fflush(stdout);
    isClean = isClean && findings.empty();
  }
  return isClean;
}

// Needs exactly one scene, which Run has checked. Findings are printed but do not make it return
// false; only a run that broke off does.
bool PlayOne(Options& options) {
  PlayRequest& request = options.play;
  const bool wantsSheet = !options.sheet.path.empty();
  request.scene = options.scenes.front();
  // An empty entry would count as a planned pick that can never be made, and the run would break
  // off when its time is up.
  std::erase(request.picks, "");
  request.thinkingTime = Seconds(options.think.value_or(wantsSheet && !options.trace ? kSheetThinkingSeconds : 0));

  const PlayResult result = Play(request);
  if (options.trace) {
    for (const TraceEvent& event : result.trace) fmt::print("{}\n", event.ToJson());
  }
  Print(stderr, request.scene, result.findings);
  // Standard output holds nothing but the trace, when there is one.
  FILE* summary = options.trace ? stderr : stdout;
  // back() needs a trace that is not empty; the run notes its "end" event even after an exception.
  fmt::print(summary, "{}: {} after {:.1f} s, picks [{}]\n", request.scene, NameOf(result.ending),
             result.trace.back().time, fmt::join(result.picks, ","));
  if (wantsSheet) {
    for (const std::string& page : WriteContactSheet(request, options.sheet)) fmt::print(summary, "wrote {}\n", page);
  }
  return !result.brokeOff;
}

bool Run(Options& options) {
  const std::vector<std::string> playable = PlayableScenes(options.play.game);
  // Checked before any mode is chosen, so a misspelt name stops the call before a scene is played,
  // even with --list.
  for (const std::string& scene : options.scenes) {
    if (std::ranges::count(playable, scene) == 0) throw std::runtime_error(UnknownName("scene", scene, playable));
  }
  if (options.list) {
    for (const std::string& scene : playable) fmt::print("{}\n", scene);
    return true;
  }
  if (options.all) return PlayAll(options.scenes.empty() ? playable : options.scenes, options.play.game);
  if (options.scenes.size() != 1) throw std::runtime_error("name one scene, or give --list or --all");
  return PlayOne(options);
}

}  // namespace
}  // namespace penny

// Exits with 0 when all went well, 1 when Run returns false, and 2 on an exception. For --help or
// a bad option, CLI11_PARSE returns a code of its own.
int main(int argc, char** argv) {
  try {
    CLI::App app("Plays the scenes of Penny in a Pickle without a display.");
    penny::Options options;
    penny::Declare(app, options);
    CLI11_PARSE(app, argc, argv);
    return penny::Run(options) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 2;
  }
}
