/*
 * Turns rewarded-video placements into their names and back through one list, in which an enum
 * value is the index of its name. The enum and the list must change together: a name inserted in
 * one alone would shift those after it.
 */
#include "services/reward_type.h"

#include <algorithm>
#include <vector>

#include "platform/content/data.h"

namespace penny {
namespace {

/// In the order of the members.
const std::vector<std::string>& PlacementNames() {
  // clang-format off
  static const std::vector<std::string> names = {
      "currency_multiplier", "revive", "skip", "shop_reward", "carpet_reward", "sofa_reward", "window_reward",
      "curtain_reward", "lamp_reward", "clock_reward", "wall_reward", "floor_reward", "pets_reward", "skin_reward",
      "exclusive_skin_reward", "currency", "chapter_end", "premium_level", "carpet_reward_level", "sofa_reward_level",
      "window_reward_level", "curtain_reward_level", "lamp_reward_level", "clock_reward_level", "skin_reward_level",
      "pet_reward_level", "money_case_level",
  };
  // clang-format on
  return names;
}

}  // namespace

// The index is checked: at() throws std::out_of_range for a value past the last name.
const std::string& PlacementName(RewardType type) { return PlacementNames().at(static_cast<size_t>(type)); }

void Decode(const Data& data, RewardType& type, Node& /*scope*/) {
  const auto& names = PlacementNames();
  const auto match = std::ranges::find(names, data.Text());
  if (match == names.end()) data.Fail(UnknownName("reward type", data.Text(), names));
  // The offset in the list is the enum value: "shop_reward" is found at offset 3, which is
  // RewardType::shop_reward.
  type = static_cast<RewardType>(match - names.begin());
}

}  // namespace penny
