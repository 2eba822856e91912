#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/store/prefs.h"

struct sqlite3;

namespace penny {

/// Preferences in an SQLite file. However the process ends, the file holds the last commit.
class SqliteStore final : public PrefStore {
 public:
  /// A damaged file is set aside, and the store starts empty. Throws when the file cannot be read or written.
  explicit SqliteStore(std::string path);

  /// A commit that fails, on a full disk say, is logged and leaves the file as it was. The next one makes up for it.
  void Commit() override;

  /// The new name of the damaged file, if there was one.
  const std::optional<std::string>& SetAsideAs() const { return setAsideAs_; }
  bool LastCommitFailed() const { return lastCommitFailed_; }

 private:
  struct Close {
    void operator()(sqlite3* database) const;
  };

  void Open();
  void SetAside();
  void WriteChanges();

  std::string path_;
  std::unique_ptr<sqlite3, Close> database_;
  Values committed_;
  std::optional<std::string> setAsideAs_;
  bool lastCommitFailed_ = false;
};

}  // namespace penny
