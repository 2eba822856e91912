// Every scene against its table in outcomes/: see the README there.

#include <fmt/format.h>

#include "outcome_table.h"

namespace penny {
namespace {

std::string MarksAndEnding(const PlayResult& result) {
  std::vector<std::string> steps;
  for (const TraceEvent& event : result.trace) {
    if (event.event == "mark" || event.event == "end") steps.push_back(event.value);
  }
  return fmt::format("{}", fmt::join(steps, ", "));
}

class Outcomes : public ::testing::TestWithParam<std::string> {};

TEST_P(Outcomes, AreAsTheTableSays) {
  const std::vector<ExpectedOutcome> table = OutcomeTable(GetParam());
  ASSERT_FALSE(table.empty());
  // In the clothes she starts in, and in one bought in the shop, which a level that dresses her must not let through.
  for (const std::string outfit : {"", "Pirate"}) {
    for (const auto& [picks, expected] : table) {
      SCOPED_TRACE(
          fmt::format("playtest {} --trace --outfit '{}' --picks {}", GetParam(), outfit, fmt::join(picks, ",")));
      const PlayResult result = Play({.scene = GetParam(), .picks = picks, .game = {.outfit = outfit}});
      EXPECT_EQ(result.picks, picks);
      EXPECT_EQ(MarksAndEnding(result), expected);
      for (const Finding& finding : result.findings) ADD_FAILURE() << finding.Describe();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, Outcomes, ::testing::ValuesIn(PlayableScenes()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace penny
