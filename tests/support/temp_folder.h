#pragma once

#include <map>
#include <string>

namespace penny {

/// Texts by their paths within a folder.
using Files = std::map<std::string, std::string>;

/// A folder that is removed with this object. No two of a process share a path, so content caches never confuse them.
class TempFolder {
 public:
  explicit TempFolder(const Files& files = {});
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path_; }
  std::string PathOf(const std::string& file) const { return path_ + "/" + file; }
  void Write(const std::string& file, const std::string& text) const;

 private:
  std::string path_;
};

}  // namespace penny
