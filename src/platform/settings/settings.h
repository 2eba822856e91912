#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/content/data.h"

namespace penny {

/// The shipped content/settings.yaml, with the player's own settings laid over it:
/// `Service<Settings>().Text("debug.password")` is the `password` of the section `debug`.
/// A key must have a shipped default. A bad value throws a `ContentError` with its file, line and key.
class Settings {
 public:
  Settings();

  /// Lays values over the present ones. Each must be of the kind of its default; a default of `{}` takes any map.
  void Override(const Data& values);
  /// The same from text, for tests: `Override("debug: {password: abc}")` or `Override("debug.password: abc")`.
  void Override(const std::string& yaml);

  std::string Text(const std::string& key) const;
  bool Flag(const std::string& key) const;
  int Integer(const std::string& key) const;
  float Number(const std::string& key) const;
  /// The value that the setting names among `options`.
  template <class T>
  T OneOf(const std::string& key, std::initializer_list<std::pair<std::string_view, T>> options) const {
    return Read(key, [options](const Data& value) { return value.OneOf<T>("value", options); });
  }

  /// What `read` makes of the value, for lists, maps and ranges. A fault that it finds gets the key added.
  template <class Reader>
  auto Read(const std::string& key, Reader read) const {
    const Data& value = Get(key);
    try {
      return std::invoke(read, value);
    } catch (const ContentError& error) {
      throw error.About("setting '" + key + "'");
    }
  }

  /// What follows `prefix` in every key that starts with it.
  std::vector<std::string> KeysBelow(const std::string& prefix) const;

 private:
  const Data& Get(const std::string& key) const;
  void AddDefaults(const std::string& prefix, const Data& section);
  void Override(const std::string& prefix, const Data& section);
  void CheckKind(const std::string& key, const Data& fallback) const;

  std::map<std::string, Data> defaults_;
  std::map<std::string, Data> values_;
};

}  // namespace penny
