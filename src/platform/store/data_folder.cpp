/*
 * Chooses the default folder for the player's data, and claims a folder for one process. The
 * constructor either returns holding an exclusive lock on a file inside the folder, or throws with
 * a message that points to --data-dir. The destructor closes the lock's descriptor, which gives
 * the lock up.
 */
#include "platform/store/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace penny {

std::string DataFolder::DefaultPath(const std::string& name) {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative path in XDG_DATA_HOME counts as unset, so HOME is tried next.
  if (data != nullptr && *data == '/') return fmt::format("{}/{}", data, name);
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return fmt::format("{}/.local/share/{}", home, name);
  throw std::runtime_error("there is no home folder to keep the progress in; name a folder with --data-dir");
}

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
  std::error_code fault;
  std::filesystem::create_directories(path_, fault);
  if (!fault) {
    // The system lets go of this lock however the process ends, so none is ever left stale.
    lock_ = open(PathOf("lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) == 0) return;
    // errno is saved before close, which may overwrite it.
    fault = {errno, std::generic_category()};
    if (lock_ >= 0) close(lock_);
  }
  // With LOCK_NB, flock fails with EWOULDBLOCK at once when the lock is held elsewhere.
  if (fault == std::errc::operation_would_block) {
    throw std::runtime_error(
        fmt::format("another copy of the game is using {}; close it, or name another folder with --data-dir", path_));
  }
  throw std::runtime_error(
      fmt::format("cannot write to {} ({}); name another folder with --data-dir", path_, fault.message()));
}

DataFolder::~DataFolder() { close(lock_); }

}  // namespace penny
