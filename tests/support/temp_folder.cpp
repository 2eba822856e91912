/*
 * Makes a folder in the system's temporary one, fills it with the given texts and deletes it at
 * the end.
 */
#include "support/temp_folder.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace penny {

namespace fs = std::filesystem;

TempFolder::TempFolder(const Files& files) {
  // Keeps paths distinct even when an earlier folder is already gone.
  static int count = 0;
  path_ = fs::temp_directory_path() / fmt::format("penny-test-{}-XXXXXX", ++count);
  // mkdtemp writes the final name into `path_` itself.
  if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make " + path_);
  for (const auto& [file, text] : files) Write(file, text);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& file, const std::string& text) const {
  fs::create_directories(fs::path(PathOf(file)).parent_path());
  std::ofstream(PathOf(file), std::ios::binary) << text;
}

}  // namespace penny
