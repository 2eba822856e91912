/*
 * Prints warnings and errors to standard error, and routes each message to the sink of the current
 * run.
 */
#include "platform/base/log.h"

#include <cstdio>

#include "platform/base/services.h"

namespace penny {

void LogSink::Write(LogLevel level, const std::string& message) {
  if (level == LogLevel::Info) return;
  std::fputs(fmt::format("{}: {}\n", level == LogLevel::Error ? "error" : "warning", message).c_str(), stderr);
}

void Log::Write(LogLevel level, const std::string& message) {
  // Service throws when no engine is running, so messages outside a run need this local sink.
  LogSink beforeTheRun;
  (Services::Current() != nullptr ? Service<LogSink>() : beforeTheRun).Write(level, message);
}

}  // namespace penny
