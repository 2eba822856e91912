#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace penny {

/// A fault in a content or settings file. The message starts with "file:line: ".
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string_view file, int line, std::string_view message);

  /// The same fault as "file:line: subject: message".
  ContentError About(std::string_view subject) const;

 private:
  std::string file_;
  int line_;
  std::string message_;
};

/// "unknown animation 'wlak'; did you mean 'walk'?"
std::string UnknownName(std::string_view kind, std::string_view name, const std::vector<std::string>& known);

/// The keys of a map, or the first halves of a list of pairs, for `UnknownName`.
std::vector<std::string> NamesOf(const auto& entries) {
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (const auto& [name, value] : entries) names.emplace_back(name);
  return names;
}

/// The same for a list of things that have a `name`.
std::vector<std::string> NamesOfAll(const auto& items) {
  std::vector<std::string> names;
  names.reserve(items.size());
  for (const auto& item : items) names.emplace_back(item.name);
  return names;
}

}  // namespace penny
