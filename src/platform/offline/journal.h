#pragma once

#include <cstdint>
#include <string>

#include "platform/sdk/social_events.h"

namespace penny {

/// A record of events in the data folder, one JSON object a line. A full `name`.jsonl becomes `name`.old.jsonl, in
/// place of the one before. A run without a data folder records nothing.
class Journal {
 public:
  static constexpr uintmax_t kMaxFileBytes = uintmax_t{256} * 1024;

  explicit Journal(const std::string& name) : file_(name + ".jsonl"), oldFile_(name + ".old.jsonl") {}

  /// A disk that is full or read-only costs the event and one warning, never the game.
  void Append(const std::string& event, const EventParameters& parameters = {});
  void Erase() const;

 private:
  std::string file_;
  std::string oldFile_;
  bool warned_ = false;
};

}  // namespace penny
