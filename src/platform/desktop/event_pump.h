#pragma once

#include <functional>

#include "platform/base/math.h"

union SDL_Event;

namespace penny {

/// Hands the window system's events to the running engine: pointers and typing to `Input`, and the window's
/// comings and goings to the application-pause handlers.
class EventPump {
 public:
  /// From a point of the window, in its own units from the top left, to the game's screen.
  using ToScreen = std::function<Vec2(Vec2 windowPoint)>;

  explicit EventPump(ToScreen toScreen);

  /// Handles the events that are waiting.
  void Poll();
  /// Sleeps until there is one first.
  void Wait();

  bool IsMinimized() const { return minimized_; }
  /// The window was closed, or the process was told to end.
  bool WantsToQuit() const { return wantsToQuit_; }

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event) const;
  void SetMinimized(bool minimized);

  ToScreen toScreen_;
  Vec2 mouse_{};
  bool minimized_ = false;
  bool wantsToQuit_ = false;
};

}  // namespace penny
