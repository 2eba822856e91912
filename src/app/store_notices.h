#pragma once

namespace penny {

class SqliteStore;

/// Tells the player, on the screen, when the progress could not be read or cannot be saved.
class StoreNotices {
 public:
  explicit StoreNotices(const SqliteStore& store) : store_(store) {}

  void Update();

 private:
  const SqliteStore& store_;
  bool toldOfDamage_ = false;
  bool wasFailing_ = false;
};

}  // namespace penny
