#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace penny {

/// Stands in for SQLite's default file system while it lives: the same files, on a disk that holds no more than it
/// is told to and whose writes can be made to fail. The files of `folder` are all that fill it.
class FakeDisk {
 public:
  explicit FakeDisk(std::string folder);
  FakeDisk(const FakeDisk&) = delete;
  FakeDisk& operator=(const FakeDisk&) = delete;
  ~FakeDisk();

  /// From now on the disk has room for this much more than the folder holds.
  void LeaveRoom(int64_t bytes) { capacity_ = Used() + bytes; }
  /// Every write fails with `code`.
  void FailWrites(int code) { failure_ = code; }
  /// Room without end, and no failures.
  void Mend() {
    capacity_ = INT64_MAX;
    failure_ = SQLITE_OK;
  }

 private:
  /// What SQLite calls.
  struct Hooks;
  friend Hooks;

  int64_t Used() const;

  std::string folder_;
  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
  int64_t capacity_ = INT64_MAX;
  int failure_ = SQLITE_OK;
};

}  // namespace penny
