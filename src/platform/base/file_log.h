#pragma once

#include <fstream>
#include <string>

#include "platform/base/log.h"

namespace penny {

/// Writes every line to a file, and warnings and errors to standard error as well.
class FileLog final : public LogSink {
 public:
  /// The last run's file is kept as `path`.previous.
  explicit FileLog(const std::string& path);

  void Write(LogLevel level, const std::string& message) override;

 private:
  std::ofstream file_;
};

}  // namespace penny
