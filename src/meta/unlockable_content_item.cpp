/*
 * Reads an item offer from the content and keeps its unlocked state as the value 1 under the bare
 * id.
 */
#include "meta/unlockable_content_item.h"

#include "meta/key_registry.h"
#include "platform/scene/decode.h"
#include "platform/store/prefs.h"

namespace penny {

bool UnlockableContentItem::IsAlreadyUnlocked() const { return Prefs::GetInt(id) == 1; }
void UnlockableContentItem::Unlock() const { Prefs::SetInt(id, 1); }

void Decode(const Data& data, UnlockableContentItem& item, Node& scope) {
  data.AllowKeys({"id", "item", "rewardType", "price"});
  item.id = data["id"].Text();
  Decode(data["item"], item.item, scope);
  Decode(data["rewardType"], item.rewardType, scope);
  // Optional: without it a new item keeps the price 0.
  if (const Data* price = data.Find("price")) item.price = price->Integer();
  // A grant, so the shop's own Item entry may share this id.
  Service<KeyRegistry>().Grant(item.id, KeyRegistry::Kind::Item, "item offer '" + item.id + "'", data);
}

}  // namespace penny
