/*
 * Drives nested coroutines through one shared cursor: awaiting a sequence moves it inwards,
 * finishing one moves it back to the caller, and a real wait hands control back.
 */
#include "platform/sequence/sequence.h"

namespace penny {

void Sequence::Begin(Cursor& cursor) {
  coroutine_.promise().cursor = &cursor;
  cursor.innermost = coroutine_;
}

bool Sequence::Step(Cursor& cursor) {
  while (const auto running = cursor.innermost) {
    running.resume();
    if (running.done()) {
      // The outermost sequence has no caller, so the null handle ends the loop.
      cursor.innermost = running.promise().caller;
    } else if (cursor.innermost == running) {
      return true;  // it stopped to wait, not to enter a nested sequence
    }
  }
  return false;
}

Sequence::Nested Sequence::Promise::await_transform(Sequence inner) {
  inner.coroutine_.promise().caller = std::coroutine_handle<Promise>::from_promise(*this);
  inner.Begin(*cursor);
  return {{}, std::move(inner)};
}

}  // namespace penny
