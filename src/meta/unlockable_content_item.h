#pragma once

#include <string>

#include "platform/render/art.h"
#include "services/reward_type.h"

namespace penny {

/// A shop item that may be offered for a video at the end of a level.
struct UnlockableContentItem {
  /// The key under which the shop stores that the item is owned.
  std::string id;
  Art item;
  RewardType rewardType{};
  /// What the offer says it is worth; 0 says nothing.
  int price = 0;

  bool IsAlreadyUnlocked() const;
  void Unlock() const;
};

/// {id: sofa2, item: home/sofas#velvet, rewardType: sofa_reward_level, price: 300}
void Decode(const Data& data, UnlockableContentItem& item, Node& scope);

}  // namespace penny
