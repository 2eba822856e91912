/*
 * Reads a scene's YAML table into rows and looks among them for a winning path. A key of the table
 * is the list of picks, and its value is kept as text to compare with a run.
 */
#include "outcome_table.h"

#include <sstream>

#include "platform/content/data.h"

namespace penny {

std::vector<ExpectedOutcome> OutcomeTable(const std::string& scene) {
  const Data table = Data::ParseFile(PENNY_TESTS_DIR "/game/outcomes/" + scene + ".yaml");
  std::vector<ExpectedOutcome> rows;
  for (const auto& [picks, expected] : table.Entries()) {
    ExpectedOutcome& row = rows.emplace_back(ExpectedOutcome{.marksAndEnding = expected.Text()});
    std::istringstream list(picks);
    // Blanks before a pick are dropped, so "1, 0" gives "1" and "0"; an empty key gives a row
    // without picks.
    for (std::string pick; std::getline(list >> std::ws, pick, ',');) row.picks.push_back(pick);
  }
  return rows;
}

Picks SolutionOf(const std::string& scene) {
  for (const auto& [picks, expected] : OutcomeTable(scene)) {
    // A text such as "0 wrong, success" is passed over, although it wins.
    if (expected.ends_with("success") && expected.find("wrong") == std::string::npos) return picks;
  }
  throw std::runtime_error("the table of " + scene + " has no row that wins without a wrong pick");
}

}  // namespace penny
