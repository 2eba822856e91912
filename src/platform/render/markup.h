#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/render/art.h"

namespace penny {

/// A text with its tags taken out. Places are byte offsets into `plain`.
struct Markup {
  /// What stands in `plain` for a picture.
  static constexpr std::string_view kPlaceholder = "\uFFFC";

  /// Takes anything, since players type some of it: what is no tag stays in the text, and a tag that it cannot obey
  /// is left out.
  explicit Markup(const std::string& tagged);

  /// Unset outside colour tags.
  std::optional<Color> ColorAt(size_t place) const { return std::prev(colorChanges.upper_bound(place))->second; }

  /// Valid UTF-8.
  std::string plain;
  std::map<size_t, std::optional<Color>> colorChanges{{0, std::nullopt}};
  std::map<size_t, Art> pictures;
};

}  // namespace penny
