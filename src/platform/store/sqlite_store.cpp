#include "platform/store/sqlite_store.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>
#include <utility>

#include "platform/base/log.h"

namespace penny {
namespace {

namespace fs = std::filesystem;

/// A backup or a database browser may hold the file for a moment.
constexpr int kBusyMilliseconds = 500;

struct SqlError : std::runtime_error {
  explicit SqlError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code) {}
  /// A plain error means that the file has other tables than ours.
  bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

  int code;
};

void Check(int result) {
  if (result != SQLITE_OK) throw SqlError(result);
}

void Execute(sqlite3* database, const char* sql) { Check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr)); }

class Statement {
 public:
  Statement(sqlite3* database, const char* sql, std::initializer_list<PrefStore::Value> arguments = {}) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
    statement_.reset(prepared);
    int index = 0;
    for (const auto& argument : arguments) Bind(++index, argument);
  }

  /// True while there is a row to read.
  bool Step() {
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw SqlError(result);
    return result == SQLITE_ROW;
  }

  std::string Text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement_.get(), column);
    return {text, text + sqlite3_column_bytes(statement_.get(), column)};
  }

  PrefStore::Value Value(int column) const {
    if (sqlite3_column_type(statement_.get(), column) != SQLITE_INTEGER) return Text(column);
    return sqlite3_column_int(statement_.get(), column);
  }

 private:
  void Bind(int index, const PrefStore::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      Check(sqlite3_bind_text64(statement_.get(), index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    } else {
      Check(sqlite3_bind_int(statement_.get(), index, std::get<int>(value)));
    }
  }

  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement_{nullptr, &sqlite3_finalize};
};

bool IsIntact(sqlite3* database) {
  Statement check(database, "PRAGMA integrity_check");
  return check.Step() && check.Text(0) == "ok";
}

}  // namespace

void SqliteStore::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {
  try {
    try {
      Open();
    } catch (const SqlError& error) {
      if (!error.MeansDamage()) throw;
      SetAside();
      Open();
    }
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot keep the progress in {}: {}", path_, error.what()));
  }
}

void SqliteStore::Open() {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(path_.c_str(), &database);
  database_.reset(database);
  Check(opened);
  sqlite3_busy_timeout(database, kBusyMilliseconds);
  if (sqlite3_db_readonly(database, "main") == 1) throw SqlError(SQLITE_READONLY);

  // Until the file is known to be sound, closing it must not fold the write-ahead log into it.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (!IsIntact(database)) throw SqlError(SQLITE_CORRUPT);
  Execute(database,
          "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
          "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID");
  Values stored;
  for (Statement rows(database, "SELECT key, value FROM prefs"); rows.Step();) stored[rows.Text(0)] = rows.Value(1);
  values = committed_ = stored;
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SqliteStore::SetAside() {
  database_.reset();
  std::string name;
  for (int number = 1; name.empty() || fs::exists(name); ++number) name = fmt::format("{}.damaged-{}", path_, number);
  // The log goes first: a new file must never meet the old one's.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (fs::exists(path_ + suffix)) fs::rename(path_ + suffix, name + suffix);
  }
  setAsideAs_ = name;
}

void SqliteStore::Commit() {
  if (values == committed_) return;
  try {
    WriteChanges();
    committed_ = values;
    if (std::exchange(lastCommitFailed_, false)) Log::Warning("the progress is saved again");
  } catch (const SqlError& error) {
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    if (std::exchange(lastCommitFailed_, true)) return;
    Log::Error("cannot save to {}: {}. What was saved before is safe, and the rest follows once the disk allows it",
               path_, error.what());
  }
}

void SqliteStore::WriteChanges() {
  sqlite3* database = database_.get();
  Execute(database, "BEGIN IMMEDIATE");
  for (const auto& [key, value] : committed_) {
    if (!values.contains(key)) Statement(database, "DELETE FROM prefs WHERE key = ?", {key}).Step();
  }
  for (const auto& [key, value] : values) {
    const auto before = committed_.find(key);
    if (before != committed_.end() && before->second == value) continue;
    Statement(database, "REPLACE INTO prefs VALUES (?, ?)", {key, value}).Step();
  }
  Execute(database, "COMMIT");
}

}  // namespace penny
