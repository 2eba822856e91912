/*
 * Looks up content files by trying the roots in order, so an earlier root hides the same file in a
 * later one. Paths that were found are kept per `Content`, while parsed files are kept for the
 * whole process and shared between instances.
 */
#include "platform/content/content.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace penny {
namespace {

namespace fs = std::filesystem;

// Callers may keep the reference: map nodes don't move and nothing is erased. A file that fails to
// parse adds no entry, so the next request reads it again.
const Data& ParseOnce(const std::string& path) {
  static std::map<std::string, Data> parsed;
  const auto known = parsed.find(path);
  return known != parsed.end() ? known->second : parsed.emplace(path, Data::ParseFile(path)).first->second;
}

}  // namespace

std::string ReadFile(const std::string& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw ContentError(path, 1, "cannot read this file");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::optional<std::string> Content::Find(const std::string& file) const {
  if (const auto known = found_.find(file); known != found_.end()) return known->second;
  for (const std::string& root : roots_) {
    std::string path = (fs::path(root) / file).string();
    std::error_code unreadable;
    // A hit is remembered but a miss is not, so a file that appears later can still be found.
    if (fs::is_regular_file(path, unreadable)) return found_[file] = std::move(path);
  }
  return std::nullopt;
}

std::string Content::Resolve(const std::string& folder, const Data& name, const std::string& extension) const {
  if (auto path = Find(folder + "/" + name.Text() + extension)) return *path;
  name.Fail(UnknownName("file in " + folder + "/", name.Text(), List(folder, extension)));
}

std::vector<std::string> Content::List(const std::string& folder, const std::string& extension) const {
  std::set<std::string> names;
  for (const std::string& root : roots_) {
    const fs::path base = fs::path(root) / folder;
    std::error_code absent;
    // With an error code, a root that lacks the folder yields no entries instead of throwing.
    for (const auto& entry : fs::recursive_directory_iterator(base, absent)) {
      if (entry.path().extension() != extension) continue;
      // "a/b.yaml" below the folder becomes "a/b", which `Resolve` accepts as a name.
      names.insert(entry.path().lexically_relative(base).replace_extension().generic_string());
    }
  }
  return {names.begin(), names.end()};
}

const Data& Content::Load(const std::string& folder, const Data& name) const {
  return ParseOnce(Resolve(folder, name, ".yaml"));
}

const Data& Content::Load(const std::string& file) const {
  if (const auto path = Find(file)) return ParseOnce(*path);
  throw ContentError((roots_.empty() ? "" : roots_.back() + "/") + file, 1, "this file is missing");
}

}  // namespace penny
