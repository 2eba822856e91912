#pragma once

#include <string>

#include "platform/render/art.h"
#include "platform/scene/field.h"

namespace penny {

enum class ExclusiveRewardType { Skin, Pet, Decoration };

/// "skin", "pet" or "decoration"
void Decode(const Data& data, ExclusiveRewardType& type, Node& scope);

/// The reward that only this level gives. It stands on the level's own node.
class ExclusiveReward final : public Component {
 public:
  Field<ExclusiveRewardType> exclusiveRewardType{this, "exclusiveRewardType"};
  /// A skin's name, or the key under which the shop stores that the item is owned.
  Field<std::string> id{this, "id"};
  /// The text key of the kind of reward.
  Field<std::string> typeStr{this, "typeStr"};
  /// The picture of a pet or a decoration.
  Field<Art> sprite{this, "sprite", {}};

  bool IsAlreadyOwned() const;
  void Unlock() const;

 private:
  void OnLoad(const Data& values) override;
};

}  // namespace penny
