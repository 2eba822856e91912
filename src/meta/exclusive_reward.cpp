/*
 * Stores the reward that a level gives as the value 1 under its bare id, and reads the same key
 * back to tell whether it is owned. Loading enters that id as a grant, so the shop's own entry of
 * the same kind can share the key without a clash.
 */
#include "meta/exclusive_reward.h"

#include "meta/key_registry.h"
#include "meta/wardrobe.h"
#include "platform/scene/registry.h"
#include "platform/store/prefs.h"

namespace penny {

void Decode(const Data& data, ExclusiveRewardType& type, Node& /*scope*/) {
  using enum ExclusiveRewardType;
  type = data.OneOf<ExclusiveRewardType>("kind of reward", {{"skin", Skin}, {"pet", Pet}, {"decoration", Decoration}});
}

bool ExclusiveReward::IsAlreadyOwned() const { return Prefs::GetInt(*id) == 1; }

void ExclusiveReward::Unlock() const {
  Prefs::SetInt(*id, 1);
  if (exclusiveRewardType == ExclusiveRewardType::Skin) Wardrobe::Wear(id);
  Prefs::SetInt("show_skins", 1);
}

void ExclusiveReward::OnLoad(const Data& values) {
  const bool isSkin = exclusiveRewardType == ExclusiveRewardType::Skin;
  // A skin is previewed on a skeleton, so just the other two kinds need a picture.
  if (!isSkin && !*sprite) values.Fail("a pet or a decoration needs a 'sprite' for its offer to show");
  Service<KeyRegistry>().Grant(id, isSkin ? KeyRegistry::Kind::Skin : KeyRegistry::Kind::Item,
                               "exclusive reward '" + *id + "'", values["id"]);
}

REGISTER_COMPONENT(ExclusiveReward);

}  // namespace penny
