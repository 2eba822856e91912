#include "core/level/speech_bubble.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/skeleton/skeleton.h"
#include "platform/tween/tween.h"

namespace penny {
namespace {

constexpr Vec2 kPadding{44, 34};
constexpr Vec2 kSmallestBalloon{150, 120};
constexpr float kTailLength = 56;
/// How near a corner of the balloon its tail may come.
constexpr float kTailInset = 72;
/// Below the progress display and above the choice bar.
constexpr Box kSafeArea{{-520, -500}, {520, 750}};
constexpr float kLettersPerSecond = 22;

}  // namespace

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

void SpeechBubble::OnCreate() {
  // After the tweens, which move both the speaker and the camera.
  Service<FramePhases>().animate.Subscribe(this, [this] {
    if (node->IsActive()) LayOut();
  });
}

void SpeechBubble::OnActivate() { StartTimer(); }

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

void SpeechBubble::LayOut() {
  const Affine toScreen = Camera::Main().WorldToScreen();
  const Vec2 measured = txt->MeasuredSize() + 2.F * kPadding;
  const Vec2 size(std::max(measured.x, kSmallestBalloon.x), std::max(measured.y, kSmallestBalloon.y));
  const Vec2 half = size / 2.F;

  const Vec2 speaker = toScreen * Vec2(node->Position());
  const Vec2 center(std::clamp(speaker.x, kSafeArea.min.x + half.x, kSafeArea.max.x - half.x),
                    std::clamp(speaker.y + kTailLength + half.y, kSafeArea.min.y + half.y, kSafeArea.max.y - half.y));
  const Vec2 tailRoot(std::clamp(speaker.x, center.x - half.x + kTailInset, center.x + half.x - kTailInset),
                      center.y - half.y);
  screenBounds_ = {center - half, center + half};

  // It grows from the tip of its tail.
  const Vec2 tip = tailRoot - Vec2(0, kTailLength);
  const float pop = isPopping_ && restScale_.y != 0 ? node->localScale.y / restScale_.y : 1;
  upright_->SetUprightPose(Vec3(toScreen.Inverse() * tip, 0), pop * kPixelsPerUnit / toScreen.x.x);
  balloon_->size = size;
  balloon_->node->localPosition = Vec3((center - tip) / kPixelsPerUnit, 0);
  tail_->localPosition = {0, kTailLength / kPixelsPerUnit, 0};
  tail_->localScale.x = speaker.x > center.x ? -1 : 1;  // it curves to the left as drawn
}

}  // namespace penny
