#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/art.h"
#include "platform/skeleton/animation.h"

namespace penny {

/// A cut-out puppet with its skins and animations, in pixels with y up. docs/animation.md describes the files.
struct Rig {
  /// The rig content/rigs/`name`.yaml, with the animations of the `libraries` added. Read once a process.
  static const Rig& Load(const Data& name, const Data& libraries);

  struct Bone {
    std::string name;
    std::optional<size_t> parent;
    /// Where it rests, from the rig's origin.
    Vec2 rest{};
    /// Takes its axes from this bone instead of its parent.
    std::optional<size_t> upright;
    /// Degrees it trails behind for each pixel that its root runs ahead.
    float dangle = 0;
    /// Set on the upper bone of a limb.
    std::optional<size_t> limb;
    bool isTarget = false;
    bool isPlacedByLimb = false;
  };

  /// An arm or a leg: two bones that bend so that their end reaches a target.
  struct Limb {
    size_t upper, lower, end, target;
    /// 1 when the joint lies clockwise of the line to the target, -1 when anticlockwise.
    float bend = 1;
    float maxStretch = 1;
  };

  /// A place on a bone that shows one picture at a time. Slots are drawn in order.
  struct Slot {
    std::string name;
    size_t bone = 0;
  };

  /// What a slot can show. A skin may give the name another picture.
  struct Attachment {
    std::string name;
    Art art;
  };

  struct Skin {
    std::string name;
    /// By attachment, already in the skin's colours.
    std::vector<Art> pictures;
  };

  enum BoneChannel : size_t { kX, kY, kRotate, kScaleX, kScaleY, kPin, kBend, kLayer, kBoneChannels };
  enum SlotChannel : size_t { kAttachment, kAlpha, kSlotChannels };

  static size_t Channel(size_t bone, BoneChannel channel) { return bone * kBoneChannels + channel; }
  size_t Channel(size_t slot, SlotChannel channel) const { return SlotsBegin() + slot * kSlotChannels + channel; }
  /// The channels before this one belong to bones.
  size_t SlotsBegin() const { return bones.size() * kBoneChannels; }
  /// Pictures and layers jump; everything else glides.
  bool IsStepped(size_t channel) const;

  std::optional<size_t> FindBone(std::string_view name) const;
  std::optional<size_t> FindSlot(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  /// A missing bone is blamed on `name`.
  size_t BoneNamed(const Data& name) const;

  std::vector<Bone> bones;
  std::vector<Limb> limbs;
  std::vector<Slot> slots;
  /// The first is nothing at all.
  std::vector<Attachment> attachments{{"none"}};
  /// There is always one, and the first is the default.
  std::vector<Skin> skins;
  std::map<std::string, Animation, std::less<>> animations;
  Pose setupPose;
  /// What sets this figure apart, on top of every pose: a child's large head, broad shoulders.
  Pose build;
  /// The attachments that stand in for others during a blink, and on every other syllable.
  std::map<size_t, size_t> blink, talk;
};

}  // namespace penny
