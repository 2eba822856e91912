#include "platform/store/sqlite_store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "platform/base/log.h"

namespace penny {
namespace {

namespace fs = std::filesystem;

/// A backup or a database browser may hold the file for a moment.
constexpr int kBusyMilliseconds = 500;
/// Pages of log after which a commit folds the log into the file. The default, a thousand, is four megabytes: a nearly
/// full disk would run out before the log is ever folded.
constexpr int kLogPagesBeforeFolding = 64;
/// What a folded log keeps of its file, so that a log that has grown, while a reader held it, gives the space back.
constexpr int kLogBytesKept = 256 * 1024;
constexpr auto kRetryInterval = std::chrono::seconds(1);
/// The only table of the file, exactly as SQLite keeps its statement.
constexpr const char* kTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID";

struct SqlError : std::runtime_error {
  explicit SqlError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code) {}

  /// The file is damaged, or not one that this store wrote. A plain error can only come from what the file holds,
  /// such as a table that needs a module that this build lacks.
  bool MeansDamage() const {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
  }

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

  /// None for what no key holds: a fraction, bytes, or a number beyond an int.
  std::optional<PrefStore::Value> Value(int column) const {
    switch (sqlite3_column_type(statement_.get(), column)) {
      case SQLITE_TEXT:
        return Text(column);
      case SQLITE_INTEGER: {
        const sqlite3_int64 number = sqlite3_column_int64(statement_.get(), column);
        using Limits = std::numeric_limits<int>;
        if (number >= Limits::min() && number <= Limits::max()) return static_cast<int>(number);
        return std::nullopt;
      }
      default:
        return std::nullopt;
    }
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

/// True for a file without tables. One that has anything but our table, as we make it, is not ours.
bool IsEmpty(sqlite3* database) {
  std::vector<std::string> schema;
  for (Statement rows(database, "SELECT type, name, sql FROM sqlite_schema"); rows.Step();) {
    schema.push_back(fmt::format("{} {} {}", rows.Text(0), rows.Text(1), rows.Text(2)));
  }
  if (schema.empty()) return true;
  if (schema == std::vector{fmt::format("table prefs {}", kTable)}) return false;
  throw SqlError(SQLITE_NOTADB);
}

/// Moves what the log holds into the file and empties the log. False when another connection stood in the way, or
/// the file could not take it.
bool FoldLog(sqlite3* database) {
  return sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
}

/// Whether the system still lets this process write to the folder of `path`.
bool CanWriteBeside(const std::string& path) {
  const std::string folder = fs::path(path).parent_path();
  struct statvfs system {};
  return faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0 && statvfs(folder.c_str(), &system) == 0 &&
         (system.f_flag & ST_RDONLY) == 0;
}

SaveFault FaultOf(const SqlError& error, const std::string& path) {
  switch (error.code & 0xff) {
    case SQLITE_FULL:
      return SaveFault::diskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return SaveFault::locked;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return SaveFault::readOnly;
    default:
      // SQLite does not keep the system's reason for a failed write, so the folder is asked.
      return CanWriteBeside(path) ? SaveFault::other : SaveFault::readOnly;
  }
}

std::string Describe(SaveFault fault, const SqlError& error) {
  switch (fault) {
    case SaveFault::diskFull:
      return "the disk is full";
    case SaveFault::readOnly:
      return "the folder has become read-only";
    case SaveFault::locked:
      return "another program holds the file";
    default:
      return error.what();
  }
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
  sqlite3_extended_result_codes(database, 1);
  sqlite3_busy_timeout(database, kBusyMilliseconds);
  if (sqlite3_db_readonly(database, "main") == 1) throw SqlError(SQLITE_READONLY);

  // Until the file is known to be sound and ours, nothing is written to it, and closing it must not fold its log into
  // it: a file that is set aside stays as it was found.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (!IsIntact(database)) throw SqlError(SQLITE_CORRUPT);
  const bool isNew = IsEmpty(database);
  Values stored;
  unreadable_.clear();
  if (!isNew) {
    for (Statement rows(database, "SELECT key, value FROM prefs"); rows.Step();) {
      if (auto value = rows.Value(1)) {
        stored[rows.Text(0)] = *std::move(value);
      } else {
        unreadable_.push_back(rows.Text(0));
      }
    }
  }

  Execute(database, fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = {};"
                                "PRAGMA journal_size_limit = {}",
                                kLogPagesBeforeFolding, kLogBytesKept)
                        .c_str());
  if (isNew) Execute(database, kTable);
  values = committed_ = stored;
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // The log that the last run left may hold the space that the next commit needs.
  FoldLog(database);
}

void SqliteStore::SetAside() {
  database_.reset();
  static constexpr std::array kSuffixes = {"-wal", "-shm", ""};
  const auto isTaken = [](const std::string& name) {
    return std::ranges::any_of(kSuffixes, [&](const char* suffix) { return fs::exists(name + suffix); });
  };
  std::string name;
  for (int number = 1; name.empty() || isTaken(name); ++number) name = fmt::format("{}.damaged-{}", path_, number);
  // The log goes first: a new file must never meet the old one's.
  for (const char* suffix : kSuffixes) {
    if (fs::exists(path_ + suffix)) fs::rename(path_ + suffix, name + suffix);
  }
  setAsideAs_ = name;
}

void SqliteStore::Commit() {
  if (values == committed_) {
    lastFault_ = SaveFault::none;  // nothing is left unsaved
    return;
  }
  lastAttempt_ = std::chrono::steady_clock::now();
  try {
    TryWriteChanges();
    committed_ = values;
    if (std::exchange(lastFault_, SaveFault::none) != SaveFault::none) Log::Warning("the progress is saved again");
  } catch (const SqlError& error) {
    const SaveFault fault = FaultOf(error, path_);
    if (std::exchange(lastFault_, fault) == fault) return;
    Log::Error("cannot save to {}: {}. What was saved before is safe, and the rest follows once the disk allows it",
               path_, Describe(fault, error));
  }
}

void SqliteStore::KeepTrying() {
  if (lastFault_ == SaveFault::none || std::chrono::steady_clock::now() - lastAttempt_ < kRetryInterval) return;
  // A try that meets a lock gives up at once, rather than hold up the frame.
  sqlite3_busy_timeout(database_.get(), 0);
  Commit();
  sqlite3_busy_timeout(database_.get(), kBusyMilliseconds);
}

void SqliteStore::TryWriteChanges() {
  try {
    WriteChanges();
  } catch (const SqlError& error) {
    // On a nearly full disk it is the log that fills it: folded into the file, it leaves room for a second try.
    if (FaultOf(error, path_) != SaveFault::diskFull || !FoldLog(database_.get())) throw;
    WriteChanges();
  }
}

void SqliteStore::WriteChanges() {
  sqlite3* database = database_.get();
  Execute(database, "BEGIN IMMEDIATE");
  try {
    for (const auto& [key, value] : committed_) {
      if (!values.contains(key)) Statement(database, "DELETE FROM prefs WHERE key = ?", {key}).Step();
    }
    for (const auto& [key, value] : values) {
      const auto before = committed_.find(key);
      if (before != committed_.end() && before->second == value) continue;
      Statement(database, "REPLACE INTO prefs VALUES (?, ?)", {key, value}).Step();
    }
    Execute(database, "COMMIT");
  } catch (const SqlError&) {
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace penny
