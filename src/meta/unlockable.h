#pragma once

namespace penny {

/// Something that a shop sells.
class IUnlockable {
 public:
  virtual int Price() const = 0;
  virtual bool IsOwned() const = 0;
  /// It is for sale for coins, and the player has enough.
  virtual bool Purchaseable() const = 0;

 protected:
  ~IUnlockable() = default;
};

}  // namespace penny
