#pragma once

#include <map>
#include <string>
#include <variant>

namespace penny {

/// What survives a restart. A write is readable at once, and those of one frame are committed together before that
/// frame is shown. A key that is absent, or holds the other kind of value, reads as the fallback; the latter is logged.
struct Prefs {
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetInt(const std::string& key, int value);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetString(const std::string& key, std::string value);
  static bool HasKey(const std::string& key);
  static void DeleteAll();
};

/// The medium behind `Prefs`. This one is memory: provide the same store to a second engine to model a restart.
class PrefStore {
 public:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value>;

  virtual ~PrefStore() = default;
  /// Makes `values` durable, all of them or none.
  virtual void Commit() {}

  Values values;
};

}  // namespace penny
