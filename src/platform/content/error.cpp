/*
 * Builds the messages for faulty content. `UnknownName` ranks the known names by edit distance to
 * suggest the nearest, and `ContentError` keeps its parts so that `About` can insert a subject
 * after the place.
 */
#include "platform/content/error.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <utility>

namespace penny {
namespace {

constexpr size_t kShortList = 8;

// Counts insertions, deletions and replacements, ignoring case, with one row of the usual table.
// `row[i]` is the distance from the letters read so far to the first `i` letters of `b`. Swapped
// letters cost two: "wlak" to "walk" is 2.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const unsigned char letter : a) {
    size_t diagonal = row[0]++;
    for (size_t i = 1; i < row.size(); ++i) {
      const bool same = std::tolower(letter) == std::tolower(static_cast<unsigned char>(b[i - 1]));
      // The old `row[i]` becomes the diagonal for the next column, so it must be saved as it is
      // overwritten.
      diagonal = std::exchange(row[i], std::min({row[i] + 1, row[i - 1] + 1, diagonal + (same ? 0 : 1)}));
    }
  }
  return row.back();
}

}  // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, message)), file_(file), line_(line), message_(message) {}

ContentError ContentError::About(std::string_view subject) const {
  return {file_, line_, fmt::format("{}: {}", subject, message_)};
}

std::string UnknownName(std::string_view kind, std::string_view name, const std::vector<std::string>& known) {
  std::string message = fmt::format("unknown {} '{}'", kind, name);
  if (known.empty()) return message + "; there are none";
  const auto nearest =
      std::ranges::min_element(known, {}, [&](const auto& other) { return EditDistance(name, other); });
  message += fmt::format("; did you mean '{}'?", *nearest);
  // A single name has already been suggested, and more than eight would swamp the message.
  if (known.size() > 1 && known.size() <= kShortList) message += fmt::format(" (one of: {})", fmt::join(known, ", "));
  return message;
}

}  // namespace penny
