/*
 * Checks the playtest tools on the small Rehearsal level: the trace of a run, its ending, the
 * sheet of pictures and the findings of an exploration. The sound level must give no findings.
 * Each broken variant is a scene written to a temporary folder, which uses the rehearsal with a
 * few keys laid over it, and exploring it must turn up the expected finding.
 */
#include <filesystem>

#include "playtest/explorer.h"
#include "playtest/sheet.h"
#include "rehearsal.h"
#include "support/temp_folder.h"

namespace penny {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

PlayRequest Rehearse(const Picks& picks) { return {.scene = "Rehearsal", .picks = picks, .game = WithRehearsal()}; }

// Turns findings into plain lines, so that the matchers can search them and a failure prints them
// readably.
std::vector<std::string> Described(const std::vector<Finding>& findings) {
  std::vector<std::string> lines;
  lines.reserve(findings.size());
  for (const Finding& finding : findings) lines.push_back(finding.Describe());
  return lines;
}

TEST(Playtest, TracesARunWithItsTimes) {
  std::vector<std::string> lines;
  for (const TraceEvent& event : Play(Rehearse({"Rock"})).trace) lines.push_back(event.ToJson());
  // The times follow from the script: the intro waits 3 s before it asks, the pick takes effect
  // 0.02 s later, and Rock waits another 1 s between its mark and the fail, which makes 4.02. The
  // quotes in the spoken line have to come out escaped.
  EXPECT_THAT(lines, ElementsAre(R"({"t": 0.00, "event": "animation", "value": "lv2/hppy"})",
                                 R"({"t": 3.00, "event": "line", "value": "Which \"one\"?"})",
                                 R"({"t": 3.00, "event": "pick", "value": "Rock"})",
                                 R"({"t": 3.02, "event": "clip", "value": "TapPop"})",
                                 R"({"t": 3.02, "event": "mark", "value": "0 wrong"})",
                                 R"({"t": 3.02, "event": "clip", "value": "SublevelFail"})",
                                 R"({"t": 4.02, "event": "end", "value": "fail"})"));
}

// A run that is out of picks while choices are still open ends with None and has not broken off;
// one whose next pick is never offered, like Rope, has. The third case loses at the bar twice,
// continues each time and then wins.
TEST(Playtest, EndsWhereThePicksLead) {
  const struct {
    Picks picks;
    Ending ending;
    bool brokeOff = false;
  } cases[] = {
      {{"skip", "Key", "2"}, Ending::Success},
      {{"Key", "0"}, Ending::Continue},
      {{"Key", "0", "continue", "0", "continue", "1"}, Ending::Success},
      {{"Key"}, Ending::None},
      {{"Key", "Rope"}, Ending::None, true},
  };
  for (const auto& [picks, ending, brokeOff] : cases) {
    SCOPED_TRACE(::testing::PrintToString(picks));
    const PlayResult result = Play(Rehearse(picks));
    EXPECT_EQ(NameOf(result.ending), NameOf(ending));
    EXPECT_EQ(result.brokeOff, brokeOff);
  }
}

// Slot 0 on the bar is no end of its own: it leads through the continue to the same three slots,
// and there a second wrong pick closes the branch instead of going round again.
TEST(Playtest, FindsNothingInASoundLevel) {
  const Exploration exploration = Explore("Rehearsal", WithRehearsal());
  EXPECT_THAT(Described(exploration.findings), IsEmpty());
  // With and without the skip: the rock, two right slots, and three slots after the continue.
  EXPECT_EQ(exploration.branches, 2 * (1 + 2 + 3));
}

TEST(Playtest, ALongSheetGoesOnInFurtherFiles) {
  const TempFolder folder;
  // The run lasts about 4 s, so a picture every 0.15 s makes some 27 of them, more than the first
  // file takes.
  EXPECT_THAT(WriteContactSheet(Rehearse({"Rock"}), {.path = folder.PathOf("run.png"), .interval = 0.15}),
              ElementsAre(folder.PathOf("run.png"), folder.PathOf("run-2.png")));
  // Rules out a second file that was created but holds next to nothing.
  EXPECT_GT(std::filesystem::file_size(folder.PathOf("run-2.png")), 10'000);
}

struct BrokenScene {
  // Becomes the name of the test, so it has to be unique and made of letters, digits and
  // underscores.
  std::string name;
  /// Keys laid over the rehearsal.
  std::string change;
  // A part of the finding's text is enough, and other findings may turn up beside it.
  std::string finding;
};

class PlaytestFinds : public ::testing::TestWithParam<BrokenScene> {};

// The change is spliced into braces, so it must be valid there: for Hang the file reads "level:
// {use: rehearsal, Rehearsal: {slip: replay}}".
TEST_P(PlaytestFinds, TheFault) {
  const TempFolder folder(Files{{"scenes/Broken.yaml", "level: {use: rehearsal, " + GetParam().change + "}"}});
  HarnessOptions options = WithRehearsal();
  // Added to the rehearsal's own fixtures and not put in their place, because the broken scene
  // uses the rehearsal.
  options.fixtures.push_back(folder.Path());
  EXPECT_THAT(Described(Explore("Broken", options).findings), Contains(HasSubstr(GetParam().finding)));
}

// The slips are mistakes made by the Rehearsal script, while the other changes spoil the stage
// itself. Some differ only in degree: a choice at x 9 is outside the view, and one at 5.6 is
// mostly outside it.
const BrokenScene kBrokenScenes[] = {
    {"Hang", "Rehearsal: {slip: replay}", "hangs: no choice and no end after continue"},
    {"NoWin", "Rehearsal: {slip: unwinnable}", "cannot be won"},
    {"Animation", "Rehearsal: {slip: animation}", "unknown animation 'no/such'"},
    {"Skin", "Rehearsal: {slip: skin}", "unknown skin 'NoSuchSkin'"},
    {"TextKey", "Rehearsal: {slip: key}", "NO_SUCH_KEY"},
    {"Sprite", "Rehearsal: {picture: yard#kye}", "'kye'"},
    {"Sound", "AudioSource: Flsuh", "'Flsuh'"},
    {"NaN", "Rehearsal: {slip: nan}", "'level/girl' is off at infinity or NaN"},
    {"ChoiceOffScreen", "children: {rockChoice: {at: [9, 0]}}", "choice 'Rock' is covered or outside the view"},
    {"ChoiceAtTheEdge", "children: {rockChoice: {at: [5.6, 0]}}", "choice 'Rock' is mostly outside the view"},
    {"ChoiceCovered", "children: {lid: {at: rock, order: 1, TapArea: [5, 5]}}", "choice 'Rock' is covered"},
    {"Speaker", "children: {girl: {at: [-9, -4]}}", "a speaker is outside the view"},
    {"Bubble",
     "children: {girl: {children: {bubble: {children: {upright: {children: {balloon: {children: "
     "{txt: {Text: {fontSize: 200, size: [0, 0]}}}}}}}}}}}",
     "a bubble is outside the view"},
    {"Overflow", "children: {sign: {Text: {text: Far too long a notice, size: [60, 30]}}}", "text overflows its box"},
    {"CameraPastTheSet", "children: {camera: {Camera: ~, at: [0, 0.2]}}", "a gap in the backdrop, at the top"},
    {"HoleInTheSet", "children: {wall: {piece: holed-wall}}", "a gap in the backdrop, at the top right"},
};

INSTANTIATE_TEST_SUITE_P(, PlaytestFinds, ::testing::ValuesIn(kBrokenScenes),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace penny
