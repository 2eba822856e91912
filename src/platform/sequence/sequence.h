#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <utility>
#include <variant>

#include "platform/base/time.h"

namespace penny {

// What a sequence can `co_await`, besides a duration of game time (`1.5s`) and another sequence.
// Every wait lasts at least until the next frame, except `EndOfFrame`.

struct [[nodiscard]] RealTime {
  Seconds duration;
};
struct [[nodiscard]] NextFrame {};
/// Until this frame has been drawn.
struct [[nodiscard]] EndOfFrame {};
/// Tested once a frame.
struct [[nodiscard]] Until {
  std::function<bool()> condition;
};

using Wait = std::variant<NextFrame, EndOfFrame, Seconds, RealTime, Until>;

/// A timed script, written as a coroutine. It does nothing until a component starts it or another sequence awaits it;
/// an awaited sequence runs as if its lines stood in the caller.
class [[nodiscard]] Sequence {
 public:
  struct Promise;
  using promise_type = Promise;

  /// Where a running sequence stands, shared by the sequences nested in it.
  struct Cursor {
    std::coroutine_handle<Promise> innermost;
    Wait wait;
  };

  Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (coroutine_) coroutine_.destroy();
  }

  /// Points `cursor` at the first line.
  void Begin(Cursor& cursor);
  /// Runs from `cursor` up to the next wait. False when the sequence has ended instead.
  static bool Step(Cursor& cursor);

 private:
  struct Nested;
  explicit Sequence(std::coroutine_handle<Promise> coroutine) : coroutine_(coroutine) {}

  std::coroutine_handle<Promise> coroutine_;
};

// NOLINTBEGIN(readability-identifier-naming, readability-convert-member-functions-to-static): the language's protocol
struct Sequence::Nested : std::suspend_always {
  Sequence inner;  // kept alive by the caller's `co_await`
};

struct Sequence::Promise {
  Cursor* cursor = nullptr;
  std::coroutine_handle<Promise> caller;

  Sequence get_return_object() { return Sequence(std::coroutine_handle<Promise>::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  [[noreturn]] void unhandled_exception() { throw; }

  std::suspend_always await_transform(std::convertible_to<Wait> auto wait) const {
    cursor->wait = std::move(wait);
    return {};
  }
  Nested await_transform(Sequence inner);
};
// NOLINTEND(readability-identifier-naming, readability-convert-member-functions-to-static)

}  // namespace penny
