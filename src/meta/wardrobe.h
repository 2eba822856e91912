#pragma once

#include <string>

namespace penny {

/// Penny's skins as they are stored: which ones she has, and which one she wears.
struct Wardrobe {
  /// The one that she always has.
  static constexpr const char* kNormal = "Normal";

  static bool Has(const std::string& skin);
  static void Add(const std::string& skin);
  /// Empty until the skin shop has first been loaded.
  static std::string Current();
  static void Wear(const std::string& skin);
};

}  // namespace penny
