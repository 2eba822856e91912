#pragma once

#include <string>

namespace penny {

/// The folder of the player's progress, settings and logs, reserved for this process for as long as this object lives.
class DataFolder {
 public:
  /// $XDG_DATA_HOME/`name`, or ~/.local/share/`name`.
  static std::string DefaultPath(const std::string& name);

  /// Makes the folder if need be. Throws when it cannot be written to, or another process has it.
  explicit DataFolder(std::string path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::string& Path() const { return path_; }
  std::string PathOf(const std::string& file) const { return path_ + "/" + file; }

 private:
  std::string path_;
  int lock_ = -1;
};

}  // namespace penny
