#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "platform/tween/ease.h"

namespace penny {

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// A change over time. The functions of tween.h make one; its options are chained on at once, in the same statement.
class Tween {
 public:
  /// Writes the value for a progress, which runs from 0 to 1 but may overshoot.
  using Writer = std::function<void(float progress)>;
  /// Reads the start value, when the tween starts.
  using Starter = std::function<Writer(const Tween&)>;

  Tween(Node& target, Seconds duration, Starter starter);

  /// The default is `Ease::OutQuad`.
  Tween& Eased(Ease ease);
  Tween& Eased(Curve curve);
  Tween& Linear() { return Eased(Ease::Linear); }
  Tween& Delay(Seconds delay);
  /// Plays `count` times in all; there and back is two.
  Tween& Loops(int count, Loop loop = Loop::Restart);
  Tween& Forever(Loop loop = Loop::Restart) { return Loops(kForever, loop); }
  /// The end value is an offset from the start value.
  Tween& Relative();
  /// A rotation turns through the whole difference of the angles, not the shortest way round.
  Tween& Beyond360();
  /// Ignores the time scale.
  Tween& InRealTime();
  Tween& OnUpdate(Callback callback);
  Tween& OnComplete(Callback callback);

  bool IsRelative() const { return relative_; }
  bool IsBeyond360() const { return beyond360_; }

 private:
  friend class Tweener;

  void Advance();
  void Complete();
  void Write(int cycle, float fraction);

  Handle<Node> target_;  // emptied when the tween is over
  double duration_;
  double elapsed_ = 0;  // negative during the delay
  Starter starter_;
  Writer writer_;
  std::function<float(float)> ease_;
  int loops_ = 1;
  Loop loop_ = Loop::Restart;
  bool relative_ = false;
  bool beyond360_ = false;
  bool realTime_ = false;
  bool completing_ = false;  // its last update callback may ask for completion again
  Callback onUpdate_;
  Callback onComplete_;
};

/// Runs the tweens, in the order they were made. They outlive the deactivation of their node, and die with it.
class Tweener {
 public:
  Tween& Add(Node& target, Seconds duration, Tween::Starter starter);
  void Update();

  void Kill(const Node& target, bool complete);
  bool IsTweening(const Node& target) const;
  size_t Count() const { return tweens_.size(); }

 private:
  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace penny
