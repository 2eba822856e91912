// Every scene against its table in outcomes/: see the README there.

#include <fmt/format.h>

#include <filesystem>
#include <sstream>

#include "platform/content/data.h"
#include "playtest/playthrough.h"

namespace penny {
namespace {

Picks Split(const std::string& list) {
  Picks picks;
  std::istringstream stream(list);
  for (std::string pick; std::getline(stream >> std::ws, pick, ',');) picks.push_back(pick);
  return picks;
}

std::string MarksAndEnding(const PlayResult& result) {
  std::vector<std::string> steps;
  for (const TraceEvent& event : result.trace) {
    if (event.event == "mark" || event.event == "end") steps.push_back(event.value);
  }
  return fmt::format("{}", fmt::join(steps, ", "));
}

class Outcomes : public ::testing::TestWithParam<std::string> {};

TEST_P(Outcomes, AreAsTheTableSays) {
  const std::string path = PENNY_TESTS_DIR "/game/outcomes/" + GetParam() + ".yaml";
  ASSERT_TRUE(std::filesystem::exists(path)) << "every scene needs its table: " << path;
  const Data table = Data::ParseFile(path);
  ASSERT_FALSE(table.Entries().empty());
  for (const auto& [picks, expected] : table.Entries()) {
    SCOPED_TRACE("playtest " + GetParam() + " --trace --picks " + picks);
    const PlayResult result = Play({.scene = GetParam(), .picks = Split(picks)});
    EXPECT_EQ(result.picks, Split(picks));
    EXPECT_EQ(MarksAndEnding(result), expected.Text());
    for (const Finding& finding : result.findings) ADD_FAILURE() << finding.Describe();
  }
}

INSTANTIATE_TEST_SUITE_P(, Outcomes, ::testing::ValuesIn(PlayableScenes()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace penny
