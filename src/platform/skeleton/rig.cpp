/*
 * Finds a rig's parts by name and tells which channels jump; a failed search comes back empty or
 * null, except in BoneNamed, which reports it.
 */
#include "platform/skeleton/rig.h"

#include <algorithm>

namespace penny {
namespace {

template <class T>
std::optional<size_t> IndexOf(const std::vector<T>& items, std::string_view name) {
  // The first match wins.
  const auto match = std::ranges::find(items, name, &T::name);
  return match != items.end() ? std::optional<size_t>(match - items.begin()) : std::nullopt;
}

}  // namespace

bool Rig::IsStepped(size_t channel) const {
  // With two bones the slots begin at 16: channel 15 is the second bone's layer, and 18 the second
  // slot's attachment.
  if (channel < SlotsBegin()) return channel % kBoneChannels == kLayer;
  return (channel - SlotsBegin()) % kSlotChannels == kAttachment;
}

std::optional<size_t> Rig::FindBone(std::string_view name) const { return IndexOf(bones, name); }
std::optional<size_t> Rig::FindSlot(std::string_view name) const { return IndexOf(slots, name); }

const Rig::Skin* Rig::FindSkin(std::string_view name) const {
  const auto index = IndexOf(skins, name);
  return index ? &skins[*index] : nullptr;
}

size_t Rig::BoneNamed(const Data& name) const {
  if (const auto bone = FindBone(name.Text())) return *bone;
  name.Fail(UnknownName("bone", name.Text(), NamesOfAll(bones)));
}

}  // namespace penny
