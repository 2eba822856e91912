/*
 * Puts a layer between SQLite and its default file system that can run out of room or fail on
 * writes. The constructor copies the default VFS, swaps in its own open and registers the copy as
 * the new default. Open then gives SQLite a file whose method table passes calls on to the real
 * file, with Write alone consulting the FakeDisk for a failure code or the room left. Connections
 * opened meanwhile must close before the FakeDisk goes, as their files point back to it.
 */
#include "fake_disk.h"

#include <filesystem>

namespace penny {

namespace fs = std::filesystem;

struct FakeDisk::Hooks {
  /// Ours, followed in memory by the real file system's own.
  struct File {
    // Has to stay the first member: SQLite holds a pointer to this, and FileOf casts it back to
    // the whole File.
    sqlite3_file base;
    FakeDisk* disk;
    sqlite3_file* real;
  };

  static FakeDisk& DiskOf(sqlite3_vfs* vfs) { return *static_cast<FakeDisk*>(vfs->pAppData); }
  static File& FileOf(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }

  /// Each method but the write passes the call on to the real file.
  template <auto method, class... Args>
  static int PassOn(sqlite3_file* file, Args... args) {
    // The real method must get the real file, since it expects its own data behind the pointer.
    sqlite3_file* real = FileOf(file).real;
    return (real->pMethods->*method)(real, args...);
  }

  // Written out because xShmBarrier returns nothing, while PassOn returns an int.
  static void Barrier(sqlite3_file* file) { FileOf(file).real->pMethods->xShmBarrier(FileOf(file).real); }

  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    File& ours = FileOf(file);
    if (ours.disk->failure_ != SQLITE_OK) return ours.disk->failure_;
    sqlite3_int64 size = 0;
    ours.real->pMethods->xFileSize(ours.real, &size);
    // Bytes by which the file gets longer: 4096 written at offset 6144 of a file of 8192 add 2048.
    // Overwriting gives zero or less, so it succeeds even on a full disk.
    const int64_t growth = offset + amount - size;
    if (growth > 0 && ours.disk->Used() + growth > ours.disk->capacity_) return SQLITE_FULL;
    return ours.real->pMethods->xWrite(ours.real, data, amount, offset);
  }

  static constexpr sqlite3_io_methods kMethods = {
      .iVersion = 3,
      .xClose = PassOn<&sqlite3_io_methods::xClose>,
      .xRead = PassOn<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
      .xWrite = Write,
      .xTruncate = PassOn<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
      .xSync = PassOn<&sqlite3_io_methods::xSync, int>,
      .xFileSize = PassOn<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
      .xLock = PassOn<&sqlite3_io_methods::xLock, int>,
      .xUnlock = PassOn<&sqlite3_io_methods::xUnlock, int>,
      .xCheckReservedLock = PassOn<&sqlite3_io_methods::xCheckReservedLock, int*>,
      .xFileControl = PassOn<&sqlite3_io_methods::xFileControl, int, void*>,
      .xSectorSize = PassOn<&sqlite3_io_methods::xSectorSize>,
      .xDeviceCharacteristics = PassOn<&sqlite3_io_methods::xDeviceCharacteristics>,
      .xShmMap = PassOn<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
      .xShmLock = PassOn<&sqlite3_io_methods::xShmLock, int, int, int>,
      .xShmBarrier = Barrier,
      .xShmUnmap = PassOn<&sqlite3_io_methods::xShmUnmap, int>,
      .xFetch = PassOn<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
      .xUnfetch = PassOn<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
  };

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    File& ours = FileOf(file);
    ours.disk = &DiskOf(vfs);
    // The memory right after ours, which szOsFile makes SQLite allocate.
    ours.real = reinterpret_cast<sqlite3_file*>(&ours + 1);
    sqlite3_vfs* real = ours.disk->real_;
    // Takes the real VFS rather than ours, whose pAppData now holds the FakeDisk.
    const int result = real->xOpen(real, name, ours.real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so this mirrors
    // whether the real file needs closing.
    ours.base.pMethods = ours.real->pMethods != nullptr ? &kMethods : nullptr;
    return result;
  }
};

// The real VFS is looked up before ours is registered; afterwards the same call would find ours.
// Copying it relies on real_ being declared before vfs_.
FakeDisk::FakeDisk(std::string folder) : folder_(std::move(folder)), real_(sqlite3_vfs_find(nullptr)), vfs_(*real_) {
  vfs_.zName = "fake-disk";
  vfs_.pAppData = this;
  vfs_.szOsFile = static_cast<int>(sizeof(Hooks::File)) + real_->szOsFile;
  vfs_.xOpen = Hooks::Open;
  sqlite3_vfs_register(&vfs_, 1);
}

FakeDisk::~FakeDisk() { sqlite3_vfs_unregister(&vfs_); }

int64_t FakeDisk::Used() const {
  int64_t used = 0;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    if (entry.is_regular_file()) used += static_cast<int64_t>(entry.file_size());
  }
  return used;
}

}  // namespace penny
