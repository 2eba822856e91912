#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content/data.h"

namespace penny {

/// Throws a `ContentError` when the file cannot be read.
std::string ReadFile(const std::string& path);

/// The content folders. The first that has a file wins, so tests lay small fixtures over the shipped content.
class Content {
 public:
  explicit Content(std::vector<std::string> roots) : roots_(std::move(roots)) {}

  /// The full path of a file such as "Resources/Strings.txt".
  std::optional<std::string> Find(const std::string& file) const;
  /// The full path of `folder`/`name``extension`. A missing file is blamed on `name`.
  std::string Resolve(const std::string& folder, const Data& name, const std::string& extension) const;
  /// The sorted names, without extension, of the files in `folder` and below it.
  std::vector<std::string> List(const std::string& folder, const std::string& extension) const;

  /// The parsed `folder`/`name`.yaml. Each file is parsed once a process.
  const Data& Load(const std::string& folder, const Data& name) const;
  /// The same for a file that the code names, such as "scenes/index.yaml".
  const Data& Load(const std::string& file) const;

 private:
  std::vector<std::string> roots_;
  /// A scene asks for the same few pieces hundreds of times.
  mutable std::unordered_map<std::string, std::string> found_;
};

}  // namespace penny
