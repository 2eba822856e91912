#pragma once

#include "platform/store/sqlite_store.h"

namespace penny {

/// Tells the player, on the screen, when the progress could not be read or cannot be saved, and why.
class StoreNotices {
 public:
  explicit StoreNotices(const SqliteStore& store) : store_(store) {}

  void Update();

 private:
  const SqliteStore& store_;
  bool toldOfReading_ = false;
  SaveFault toldOfFault_ = SaveFault::none;
};

}  // namespace penny
