#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/prefs.h"

struct sqlite3;

namespace penny {

/// Why the last commit failed, in the terms that the player can act on.
enum class SaveFault { none, diskFull, readOnly, locked, other };

/// Preferences in an SQLite file. However the process ends, the file holds the last commit.
class SqliteStore final : public PrefStore {
 public:
  /// A damaged file, or one that is not in the shape that this store writes, is set aside untouched, and the store
  /// starts empty. A value that no key of ours can hold reads as absent. Throws when the file cannot be read or
  /// written.
  explicit SqliteStore(std::string path);

  /// A commit that fails, on a full disk say, is logged and leaves the file as it was. The next one makes up for it.
  void Commit() override;
  /// Once a second, tries again what a failed commit left unsaved. Cheap enough for every frame.
  void KeepTrying();

  /// The new name of the damaged file, if there was one.
  const std::optional<std::string>& SetAsideAs() const { return setAsideAs_; }
  /// The keys whose values were left out as no key can hold them.
  const std::vector<std::string>& UnreadableKeys() const { return unreadable_; }
  SaveFault LastFault() const { return lastFault_; }

 private:
  struct Close {
    void operator()(sqlite3* database) const;
  };

  void Open();
  void SetAside();
  void WriteChanges();
  void TryWriteChanges();

  std::string path_;
  std::unique_ptr<sqlite3, Close> database_;
  Values committed_;
  std::optional<std::string> setAsideAs_;
  std::vector<std::string> unreadable_;
  SaveFault lastFault_ = SaveFault::none;
  std::chrono::steady_clock::time_point lastAttempt_;
};

}  // namespace penny
