/*
 * Appends timestamped lines to a fresh file for each run and flushes every one, so that lines
 * already written do not wait in the stream's buffer.
 */
#include "platform/base/file_log.h"

#include <fmt/chrono.h>

#include <array>
#include <filesystem>

namespace penny {

FileLog::FileLog(const std::string& path) {
  std::error_code firstRun;
  // The error code selects the overload that does not throw, since there may be no old file to
  // rename.
  std::filesystem::rename(path, path + ".previous", firstRun);
  file_.open(path);
}

void FileLog::Write(LogLevel level, const std::string& message) {
  // Indexed by the level's value, so the order must match LogLevel.
  constexpr std::array kLevels{"info", "warning", "error"};
  LogSink::Write(level, message);
  file_.clear();  // a full disk may have room again
  file_ << fmt::format("{:%F %T} {}: {}\n", fmt::localtime(std::time(nullptr)), kLevels.at(static_cast<size_t>(level)),
                       message)
        << std::flush;
}

}  // namespace penny
