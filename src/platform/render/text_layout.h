#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/art.h"

namespace penny {

enum class Align { Left, Center, Right };

struct TextRequest {
  /// With tags.
  std::string text;
  float fontSize = 0;
  /// The size that it may shrink to.
  float minFontSize = 0;
  /// A side of 0 sets no limit.
  Vec2 box{};
  bool wrap = true;
  Align align = Align::Left;
  float outline = 0;

  bool operator==(const TextRequest&) const = default;
};

/// Text as pictures. The origin is the top left corner of the lines, and y is up.
struct TextLayout {
  struct Letter {
    /// White, to be tinted; or an inline picture.
    Art art;
    Art outline;
    Affine placement;
    /// Unset, the text's own.
    std::optional<Color> color;
  };

  std::vector<Letter> letters;
  Vec2 size{};
  /// After shrinking.
  float fontSize = 0;
  bool overflows = false;
};

/// Needs no window. Recent results are remembered.
std::shared_ptr<const TextLayout> LayOutText(const TextRequest& request);

}  // namespace penny
