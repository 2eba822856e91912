#pragma once

#include <fmt/core.h>

#include <string>

namespace penny {

enum class LogLevel { Info, Warning, Error };

/// Where the log goes. Unless another sink is provided, warnings and errors go to standard error.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, const std::string& message);
};

struct Log {
  static void Write(LogLevel level, const std::string& message);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
};

}  // namespace penny
