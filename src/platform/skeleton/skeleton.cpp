/*
 * Plays a rig's animations on a node and draws the figure. Advance moves the clocks, plays sounds
 * and raises completed, but leaves the puppet alone. Draw and BonePlacement ask CurrentPose for
 * the pose at time_, blended with the one that Play kept, and hand it to the puppet. JourneyShift
 * then moves the result for animations that travel. OnLoad must run first, as the rest reads the
 * rig, skin and puppet that it sets.
 */
#include "platform/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/scene/layer.h"
#include "platform/scene/registry.h"
#include "platform/skeleton/animator.h"

namespace penny {
namespace {

constexpr float kBlinkPeriod = 3.4F;
constexpr float kBlinkLength = 0.12F;
constexpr float kSyllable = 0.22F;
constexpr float kLongestGlide = 180;

// The first bone's channels begin at 0, so kX and kY index the pose directly.
Vec2 RootOf(const Pose& pose) { return {pose[Rig::kX], pose[Rig::kY]}; }

/// An animation may carry the whole figure far from its node, and the script then moves the node there. The first
/// bone, which is the figure's root, must not glide back.
bool IsLeap(const Pose& from, const Pose& to) { return Length(RootOf(to) - RootOf(from)) > kLongestGlide; }

const Rig::Skin& SkinNamed(const Rig& rig, const Data& name) {
  if (const Rig::Skin* skin = rig.FindSkin(name.Text())) return *skin;
  name.Fail(UnknownName("skin", name.Text(), NamesOfAll(rig.skins)));
}

}  // namespace

REGISTER_COMPONENT(Skeleton);

void Skeleton::OnLoad(const Data& /*values*/) {
  rig_ = &Rig::Load(rigName_, libraries_);
  puppet_.emplace(*rig_);
  skin_ = startingSkin_->IsEmpty() ? &rig_->skins.front() : &SkinNamed(*rig_, startingSkin_);
  if (otherSkins_->IsText() && otherSkins_->Text() == "all") {
    for (const Rig::Skin& skin : rig_->skins) preparedSkins_.push_back(&skin);
  } else {
    for (const Data& name : otherSkins_->OneOrMany()) preparedSkins_.push_back(&SkinNamed(*rig_, name));
  }
  if (!startingAnimation_->IsEmpty()) {
    const std::string& name = startingAnimation_->Text();
    if (!rig_->animations.contains(name))
      startingAnimation_->Fail(UnknownName("animation", name, NamesOf(rig_->animations)));
    // Set without Play, so no event is raised yet; OnCreate does that.
    animation_ = &rig_->animations.at(name);
  }
  // Sized before the loop below, because SetPartOrder writes into both lists.
  boneOrders_.assign(rig_->bones.size(), std::nullopt);
  slotOrders_.assign(rig_->slots.size(), std::nullopt);
  for (const auto& [bone, order] : parts_->Entries()) {
    const auto found = rig_->FindBone(bone);
    if (!found) order.Fail(UnknownName("bone", bone, NamesOfAll(rig_->bones)));
    SetPartOrder(*found, DecodeOrder(order));
  }
  // So that a crowd does not blink in unison.
  blinkClock_ = kBlinkLength + static_cast<float>(std::hash<std::string>{}(node->Path()) % 16) * 0.15F;
}

void Skeleton::OnCreate() {
  Service<Animator>().Add(*this);
  departure_ = node->Position();
  // If a script has already switched to another animation, Play has announced that one, and the
  // starting one must not be announced after it.
  const bool stillStarting = !startingAnimation_->IsEmpty() && startingAnimation_->Text() == AnimationName();
  if (stillStarting) animationStarted.Raise(this, animation_->name);
}

void Skeleton::Play(std::string_view name, bool loop) {
  // Lets a script ask for the same animation every frame without restarting it.
  if (name == AnimationName() && loop == loop_) return;
  const auto known = rig_->animations.find(name);
  if (known == rig_->animations.end() && !name.empty()) {
    return Log::Error("{}: {}", node->Path(), UnknownName("animation", name, NamesOf(rig_->animations)));
  }
  // Taken before any state changes, since it depends on the old animation, its time and its blend.
  // Replacing an animation in mid-blend therefore starts from what was on view.
  Pose before = hasMoved_ && node->IsActive() ? CurrentPose() : Pose{};
  const bool hasTravelled = !before.empty() && animation_ != nullptr && animation_->travels;
  travelled_ = hasTravelled ? std::optional(RootOf(before)) : std::nullopt;
  previous_ = animation_;
  // An empty name leaves `known` at end(), which must not be read.
  animation_ = name.empty() ? nullptr : &known->second;
  loop_ = loop;
  time_ = blendTime_ = 0;
  isOpening_ = true;
  // Must be cleared before CurrentPose runs below, which would otherwise return the old blend
  // instead of the new animation's first pose.
  blendFrom_.clear();
  if (animation_ == nullptr) return;
  if (animation_->travels) departure_ = node->Position();
  if (!before.empty() && !IsLeap(before, CurrentPose())) blendFrom_ = std::move(before);
  // Raised last, so that a listener finds the new state complete.
  animationStarted.Raise(this, animation_->name);
}

std::string_view Skeleton::AnimationName() const {
  return animation_ != nullptr ? animation_->name : std::string_view();
}

std::string_view Skeleton::PreviousAnimationName() const {
  return previous_ != nullptr ? previous_->name : std::string_view();
}

Seconds Skeleton::Duration() const { return Seconds(animation_ != nullptr ? animation_->length : 0); }

bool Skeleton::SetSkin(std::string_view name) {
  const Rig::Skin* skin = rig_->FindSkin(name);
  if (skin != nullptr) {
    skin_ = skin;
  } else if (!name.empty()) {
    Log::Error("{}: {}", node->Path(), UnknownName("skin", name, NamesOfAll(rig_->skins)));
  }
  return skin != nullptr;
}

void Skeleton::SetPartOrder(std::string_view bone, std::optional<int> order) {
  if (const auto found = rig_->FindBone(bone)) return SetPartOrder(*found, order);
  Log::Error("{}: {}", node->Path(), UnknownName("bone", bone, NamesOfAll(rig_->bones)));
}

void Skeleton::SetPartOrder(size_t bone, std::optional<int> order) {
  boneOrders_[bone] = order;
  // A bone's parent comes before it, so each takes the order of the nearest bone above it that has one.
  std::vector<std::optional<int>> inherited = boneOrders_;
  // With order 5 on an arm and none on its hand, the hand gets 5. The orders as given stay in
  // boneOrders_, so taking the arm's away frees the hand too.
  for (size_t index = 0; index < inherited.size(); ++index) {
    const auto parent = rig_->bones[index].parent;
    if (!inherited[index] && parent) inherited[index] = inherited[*parent];
  }
  for (size_t slot = 0; slot < slotOrders_.size(); ++slot) slotOrders_[slot] = inherited[rig_->slots[slot].bone];
}

void Skeleton::Advance(float seconds) {
  hasMoved_ = true;
  sincePosed_ += seconds;
  blendTime_ += seconds;
  // Blinking follows the time scale, while chatter and blending run on unscaled time.
  blinkClock_ += seconds * timeScale;
  chatterLeft_ -= seconds;
  // An animation without length is a still pose: it plays no sounds and never completes.
  if (animation_ == nullptr || animation_->length == 0) return;
  const float length = animation_->length;
  // A finished animation that does not loop stays at its length, and must not complete again on
  // every call.
  const bool wasOver = time_ >= length;
  const float before = std::exchange(time_, time_ + seconds * timeScale);
  if (std::exchange(isOpening_, false) && animation_->opening) PlaySound(animation_->opening);
  PlaySounds(before, time_);
  // The tolerance lets a time a hair short of the end count as the end.
  if (time_ + kTimeTolerance < length) return;
  // The max makes such a time wrap to 0 instead of staying at the end. With a length of 2, a time
  // of 2.3 becomes 0.3.
  time_ = loop_ ? std::fmod(std::max(time_, length), length) : length;
  // Catches up on the cues that the new lap has already passed.
  if (loop_) PlaySounds(0, time_);
  // Last, so a handler may call Play without this call overwriting the new state.
  if (!wasOver) completed.Raise();
}

void Skeleton::PlaySound(AudioClip clip) {
  auto* source = node->Get<AudioSource>();
  (source != nullptr ? *source : node->Add<AudioSource>()).PlayOneShot(clip);
}

void Skeleton::PlaySounds(float from, float to) {
  for (const SoundCue& cue : animation_->sounds) {
    // Takes in the start but not the end, so a cue on the border of two steps plays once.
    if (cue.time >= from && cue.time < to) PlaySound(cue.clip);
  }
}

Affine Skeleton::JourneyShift() const {
  if (animation_ != nullptr && animation_->travels) {
    // Draws the figure from where the node stood at departure, so moving the node during the
    // journey does not carry it along twice.
    return Affine::Translation(node->ToWorld().Inverse() * departure_ * kPixelsPerUnit);
  }
  // Once another animation takes over, the distance covered is added only until the node moves.
  return travelled_ && Vec2(node->Position()) == departure_ ? Affine::Translation(*travelled_) : Affine{};
}

Pose Skeleton::CurrentPose() const {
  Pose pose = rig_->setupPose;
  if (animation_ == nullptr) return pose;
  animation_->Apply(time_, pose);
  // Also keeps a blend of 0 out of the division below.
  if (blendFrom_.empty() || blendTime_ >= animation_->blend) return pose;

  const float weight = Evaluate(Ease::InOutSine, blendTime_ / animation_->blend);
  // Looks for a slot with the bone's own name. Targets are left out, so limbs still glide to them.
  const auto holdsNewPicture = [&](size_t bone) {
    const auto slot = rig_->FindSlot(rig_->bones[bone].name);
    if (!slot || rig_->bones[bone].isTarget) return false;
    const size_t channel = rig_->Channel(*slot, Rig::kAttachment);
    return pose[channel] != blendFrom_[channel];
  };
  for (size_t bone = 0; bone < rig_->bones.size(); ++bone) {
    if (holdsNewPicture(bone)) continue;  // a prop appears in its place, not on its way from the last one's
    // Layers and the slots' channels are not blended: they take the new animation's values at
    // once.
    for (const auto property : {Rig::kX, Rig::kY, Rig::kScaleX, Rig::kScaleY, Rig::kPin, Rig::kBend}) {
      const size_t channel = Rig::Channel(bone, property);
      pose[channel] = Lerp(blendFrom_[channel], pose[channel], weight);
    }
    const size_t angle = Rig::Channel(bone, Rig::kRotate);
    // Turns the short way round: from 170 to -170 the halfway angle is -180, not 0.
    pose[angle] += WrapDegrees(blendFrom_[angle] - pose[angle]) * (1 - weight);
  }
  return pose;
}

Pose Skeleton::PosePuppet() {
  Pose pose = CurrentPose();
  // Resets the time, so a second call in the same frame passes 0 and the dangling bones do not
  // move twice.
  puppet_->Assume(pose, std::exchange(sincePosed_, 0));
  return pose;
}

Affine Skeleton::BonePlacement(size_t bone) {
  // Posed afresh, so a caller gets the placement for the current time and not that of the last
  // draw.
  PosePuppet();
  return JourneyShift() * puppet_->Placement(bone);
}

size_t Skeleton::WithExpression(size_t attachment) const {
  // A time scale of 0 stops the clock, which could otherwise hold the eyes shut.
  const bool blinks = timeScale > 0 && std::fmod(blinkClock_, kBlinkPeriod) < kBlinkLength;
  // The time left counts down, and the swap shows in the second half of each syllable: 0.30 left
  // leaves 0.08 and swaps, 0.40 leaves 0.18 and does not.
  const bool speaks = chatterLeft_ > 0 && std::fmod(chatterLeft_, kSyllable) < kSyllable / 2;
  // A blink wins when an attachment has both swaps.
  if (blinks && rig_->blink.contains(attachment)) return rig_->blink.at(attachment);
  if (speaks && rig_->talk.contains(attachment)) return rig_->talk.at(attachment);
  return attachment;
}

void Skeleton::Draw(Painter& painter) {
  const Pose pose = PosePuppet();
  const Affine shift = JourneyShift();
  for (const size_t slot : puppet_->DrawOrder()) {
    // The index survives as a float because blending never touches this channel.
    const auto attachment = static_cast<size_t>(pose[rig_->Channel(slot, Rig::kAttachment)]);
    const Art art = skin_->pictures[WithExpression(attachment)];
    const float alpha = std::min(pose[rig_->Channel(slot, Rig::kAlpha)], 1.F);
    if (!art || alpha <= 0) continue;
    painter.SortAt(slotOrders_[slot]);
    painter.Draw(art, shift * puppet_->Placement(rig_->slots[slot].bone), {1, 1, 1, alpha});
  }
  // Clears the last slot's order, so that it does not apply to what is drawn next.
  painter.SortAt(std::nullopt);
}

std::vector<ArtUse> Skeleton::ArtToPrepare() const {
  std::vector<const Rig::Skin*> skins = preparedSkins_;
  // The skin being worn is added even when the scene did not list it.
  skins.push_back(skin_);
  std::vector<ArtUse> uses;
  for (const Rig::Skin* skin : skins) {
    for (const Art art : skin->pictures) {
      if (art) uses.push_back({art});
    }
  }
  return uses;
}

}  // namespace penny
