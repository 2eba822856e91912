#include "core/level/speech_bubble.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>
#include <vector>

#include "core/level/balloon_layout.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/polygon.h"
#include "platform/scene/registry.h"
#include "platform/skeleton/skeleton.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace penny {
namespace {

constexpr Vec2 kPadding{44, 34};
constexpr Vec2 kSmallestBalloon{150, 120};
/// The global screens keep the progress display above this line, and the level its choice bar below that one.
constexpr float kProgressDisplayBottom = 750;
constexpr float kChoiceBarTop = -500;
/// Where a voice from the wings whose node is in view is heard from: off the nearer side.
constexpr float kWings = 300;
constexpr float kLettersPerSecond = 22;
/// A speaker's face, which other balloons keep clear of. On a rig, the part of the way from the neck to the emote that
/// the head takes, and its width for that height; else what lies below the bubble's node, at their size and facing
/// right.
constexpr float kHeadTop = 0.85F;
constexpr float kHeadWidth = 1.4F;
constexpr Box kFace{{-1.4F, -2.3F}, {1, 0}};

/// Every bubble of the scene, in the order they were made.
struct Bubbles {
  std::vector<Handle<SpeechBubble>> all;
  int64_t shown = 0;
  int64_t laidOutIn = -1;
};

Box Room() {
  constexpr float kFar = std::numeric_limits<float>::max();
  return Intersection(SafeArea(), {{-kFar, kChoiceBarTop}, {kFar, kProgressDisplayBottom}});
}

}  // namespace

/// What the bubbles laid out so far in a frame leave to the rest.
struct SpeechBubble::Placed {
  std::vector<Box> taken;
  /// The face of every speaker in the scene, and whose.
  std::vector<std::pair<const SpeechBubble*, Box>> faces;
};

REGISTER_COMPONENT(SpeechBubble);

void SpeechBubble::Talk(const std::string& text, Seconds duration) {
  if (!isPopping_) restScale_ = node->localScale;
  tween::Kill(this);
  txt->text = text;
  duration_ = duration;
  hideTime_.reset();

  isPopping_ = true;
  node->localScale = Vec3(0);
  tween::Scale(this, restScale_, 0.3s).Eased(Ease::OutBack).OnComplete([this] { isPopping_ = false; });
  if (node->IsActive()) StartTimer();
  node->SetActive(true);

  if (auto* speaker = node->FindInParents<Skeleton>()) {
    speaker->Chatter(std::min(duration, Seconds(static_cast<float>(text.size()) / kLettersPerSecond)));
  }
  lineSaid.Raise(this, text);
}

void SpeechBubble::StopTalking() { node->SetActive(false); }

void SpeechBubble::OnLoad(const Data& /*values*/) {
  // Before its first line, so that others keep clear of its speaker's face.
  Service<Bubbles>().all.emplace_back(this);
}

void SpeechBubble::OnCreate() {
  if (const auto* image = balloon_->node->Get<Image>()) balloonArt_ = image->sprite;
  tailArt_ = tail_->sprite;
  // After the tweens, which move both the speaker and the camera.
  Service<FramePhases>().animate.Subscribe(this, [this] {
    if (node->IsActive()) LayOutAll();
  });
}

void SpeechBubble::OnActivate() {
  shownAs_ = ++Service<Bubbles>().shown;
  lastCenter_.reset();
  StartTimer();
}

void SpeechBubble::StartTimer() {
  // A line said by a hidden speaker gets its full time once it shows; one that was interrupted, what it had left.
  if (!hideTime_) hideTime_ = Time::Now() + duration_.count();
  const Seconds left(*hideTime_ - Time::Now());
  if (left <= 0s) return StopTalking();
  Start(&SpeechBubble::ShowCor, left);
}

Sequence SpeechBubble::ShowCor(Seconds duration) {
  co_await duration;
  StopTalking();
}

void SpeechBubble::LayOutAll() {
  auto& bubbles = Service<Bubbles>();
  if (bubbles.laidOutIn == Time::Frame()) return;
  bubbles.laidOutIn = Time::Frame();
  std::erase_if(bubbles.all, [](const auto& bubble) { return !bubble; });

  const Affine toScreen = Camera::Main().WorldToScreen();
  std::vector<SpeechBubble*> up;
  Placed placed;
  for (const auto& bubble : bubbles.all) {
    if (bubble->node->IsActive()) up.push_back(bubble.Get());
    const Node* speaker = bubble->node->Parent();
    if (speaker != nullptr && speaker->IsActive() && !bubble->IsFromTheWings()) {
      placed.faces.emplace_back(bubble.Get(), bubble->Face(toScreen));
    }
  }
  std::ranges::stable_sort(up, {}, [](const SpeechBubble* bubble) { return bubble->shownAs_; });
  for (SpeechBubble* bubble : up) {
    // The tail of a later one passes behind the balloons before it.
    bubble->upright_->sortingOrder = bubble->node->SortingOrder() - static_cast<int>(placed.taken.size());
    bubble->LayOut(placed);
  }
}

void SpeechBubble::LayOut(Placed& placed) {
  const Affine toScreen = Camera::Main().WorldToScreen();
  const Vec2 speaker = toScreen * Vec2(node->Position());
  const bool isFromTheWings = IsFromTheWings();
  // Out of sight once not a bit of their face is left in the view.
  const bool hasLeft = !Overlap(Face(toScreen), kScreenBox);
  if (!isFromTheWings && hasLeft && closesWhenSpeakerLeaves) return StopTalking();
  SetOffView(isFromTheWings || hasLeft);
  Vec2 aim = speaker;
  if (isOffView_ && kScreenBox.Contains(aim)) {
    aim.x = aim.x < 0 ? kScreenBox.min.x - kWings : kScreenBox.max.x + kWings;
  }

  const Vec2 measured = txt->MeasuredSize() + 2.F * kPadding;
  const Vec2 size(std::max(measured.x, kSmallestBalloon.x), std::max(measured.y, kSmallestBalloon.y));
  std::vector<Box> faces;
  for (const auto& [owner, face] : placed.faces) {
    if (owner != this) faces.push_back(face);
  }
  const BalloonPlacement placement =
      PlaceBalloon({aim, Face(toScreen), size, isOffView_, lastCenter_}, Room(), placed.taken, faces);
  placed.taken.push_back(placement.balloon);
  screenBounds_ = placement.balloon;
  lastCenter_ = placement.balloon.Center();

  // It grows from the tip of its tail.
  const Vec2 tip = placement.tailTip;
  const float pop = isPopping_ && restScale_.y != 0 ? node->localScale.y / restScale_.y : 1;
  upright_->SetUprightPose(Vec3(toScreen.Inverse() * tip, 0), pop * kPixelsPerUnit / toScreen.x.x);
  balloon_->size = size;
  edge_->size = size;
  balloon_->node->localPosition = Vec3((placement.balloon.Center() - tip) / kPixelsPerUnit, 0);
  tail_->node->localPosition = Vec3((placement.tailRoot - tip) / kPixelsPerUnit, 0);
  tail_->Aim(tip - placement.tailRoot, placement.edgeNormal);
}

Box SpeechBubble::Face(const Affine& toScreen) const {
  Node* speaker = node->Parent();
  // From the neck to the point over the head where the rig shows what its wearer feels.
  auto* skeleton = speaker != nullptr ? speaker->Get<Skeleton>() : nullptr;
  const auto neck = skeleton != nullptr ? skeleton->GetRig().FindBone("head") : std::nullopt;
  const auto crown = skeleton != nullptr ? skeleton->GetRig().FindBone("emote") : std::nullopt;
  if (neck && crown) {
    const Affine toPixels = toScreen * speaker->ToWorld() * Affine::Scaling(Vec2(1 / kPixelsPerUnit));
    const Vec2 low = toPixels * skeleton->BonePlacement(*neck).origin;
    const Vec2 high = Lerp(low, toPixels * skeleton->BonePlacement(*crown).origin, kHeadTop);
    const Vec2 side(kHeadWidth * Length(high - low) / 2, 0);
    return {glm::min(low, high) - side, glm::max(low, high) + side};
  }

  // Else, at the speaker's size and facing, not the bubble's own, which pops in from nothing.
  const Affine world = speaker != nullptr ? speaker->ToWorld() : Affine{};
  const Vec2 scale = Vec2(world.Determinant() < 0 ? -1 : 1, 1) * Length(world.y) * toScreen.y.y;
  const Vec2 head = toScreen * Vec2(node->Position());
  const Vec2 a = head + kFace.min * scale;
  const Vec2 b = head + kFace.max * scale;
  return {glm::min(a, b), glm::max(a, b)};
}

void SpeechBubble::SetOffView(bool isOffView) {
  isOffView_ = isOffView;
  if (auto* image = balloon_->node->Get<Image>(); image != nullptr && *offViewBalloon) {
    image->sprite = isOffView ? *offViewBalloon : balloonArt_;
  }
  if (*offViewTail) tail_->sprite = isOffView ? *offViewTail : tailArt_;
  edge_->node->SetActive(isOffView);
}

}  // namespace penny
