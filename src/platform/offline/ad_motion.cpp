#include "platform/scene/field.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween.h"

namespace penny {
namespace {

/// {at: 1.5, for: 0.4, scale: 1, ease: out-back}: one of `x`, `y`, `scale` and `rotate` goes to a value. `swings` plays
/// it to and fro, and `repeats` over and over; each takes a count or `forever`.
struct MotionStep {
  using Change = Tween& (*)(NodeArg, float, Seconds);

  Change change = nullptr;
  float to = 0;
  Seconds start{}, length{};
  Ease ease = Ease::InOutSine;
  int loops = 1;
  Loop loop = Loop::Restart;
};

Tween& Turn(NodeArg target, float degrees, Seconds length) {
  return tween::Value(target, target->localRotation.z, degrees, length);
}

void Decode(const Data& data, MotionStep& step, Node& /*scope*/) {
  data.AllowKeys({"at", "for", "x", "y", "scale", "rotate", "ease", "swings", "repeats"});
  const std::pair<const char*, MotionStep::Change> changes[] = {
      {"x", tween::MoveLocalX}, {"y", tween::MoveLocalY}, {"scale", tween::Scale}, {"rotate", Turn}};
  int changeCount = 0;
  for (const auto& [key, change] : changes) {
    if (const Data* to = data.Find(key)) {
      step.change = change;
      step.to = to->Number();
      ++changeCount;
    }
  }
  if (changeCount != 1) data.Fail("expected exactly one of x, y, scale and rotate");

  step.start = Seconds(data.NumberOr("at", 0));
  step.length = Seconds(data.NumberOr("for", 0));
  if (const Data* ease = data.Find("ease")) step.ease = ReadEase(*ease);
  const Data* swings = data.Find("swings");
  if (const Data* count = swings != nullptr ? swings : data.Find("repeats")) {
    step.loops = count->Text() == "forever" ? kForever : count->Integer();
    step.loop = swings != nullptr ? Loop::Yoyo : Loop::Restart;
  }
}

/// Animates a part of a house ad in real time, from the top whenever the ad is shown.
class AdMotion final : public Component {
  Field<std::vector<MotionStep>> steps_{this, "steps"};
  Vec3 restPosition_{}, restRotation_{}, restScale_{};

  void OnCreate() override {
    restPosition_ = node->localPosition;
    restRotation_ = node->localRotation;
    restScale_ = node->localScale;
  }

  void OnActivate() override {
    node->localPosition = restPosition_;
    node->localRotation = restRotation_;
    node->localScale = restScale_;
    for (const MotionStep& step : steps_) {
      step.change(node, step.to, step.length)
          .Delay(step.start)
          .Eased(step.ease)
          .Loops(step.loops, step.loop)
          .InRealTime();
    }
  }

  void OnDeactivate() override { tween::Kill(*node); }
};

}  // namespace

REGISTER_COMPONENT(AdMotion);

}  // namespace penny
