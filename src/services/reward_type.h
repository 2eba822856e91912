#pragma once

#include <string>

namespace penny {

class Data;
class Node;

/// What a rewarded video pays for. A member's name is also its placement name in analytics events, and how scene files
/// write it.
// NOLINTBEGIN(readability-identifier-naming)
enum class RewardType {
  currency_multiplier,
  revive,
  skip,
  shop_reward,
  carpet_reward,
  sofa_reward,
  window_reward,
  curtain_reward,
  lamp_reward,
  clock_reward,
  wall_reward,
  floor_reward,
  pets_reward,
  skin_reward,
  exclusive_skin_reward,
  currency,
  chapter_end,
  premium_level,
  carpet_reward_level,
  sofa_reward_level,
  window_reward_level,
  curtain_reward_level,
  lamp_reward_level,
  clock_reward_level,
  skin_reward_level,
  pet_reward_level,
  money_case_level,
};
// NOLINTEND(readability-identifier-naming)

const std::string& PlacementName(RewardType type);
void Decode(const Data& data, RewardType& type, Node& scope);

}  // namespace penny
