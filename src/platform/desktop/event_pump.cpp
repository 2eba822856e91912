/*
 * Drains SDL's queue on the caller's thread and passes the events on to the `Input` and `World`
 * services, which must exist by then. Mouse and finger positions go through `toScreen_` first.
 * Minimizing and quitting are also kept as flags for the caller to read after `Poll` or `Wait`.
 */
#include "platform/desktop/event_pump.h"

#include <SDL.h>

#include "platform/scene/world.h"
#include "platform/ui/input.h"

namespace penny {
namespace {

/// SDL's own default keeps the keyboard on all the time, which on a touch screen would cover the game.
void FollowTextFocus() {
  const bool wanted = Service<Input>().Focused() != nullptr;
  // SDL is called on a change alone, since this runs at each poll.
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

EventPump::EventPump(ToScreen toScreen) : toScreen_(std::move(toScreen)) {
  // Fingers and the mouse are both handled, so neither may be echoed as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also reaches the game as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void EventPump::Poll() {
  // Runs before the events, so a focus change they cause reaches the keyboard at the next poll.
  FollowTextFocus();
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

void EventPump::Wait() {
  // Given null, SDL leaves the event in the queue, where `Poll` then finds it.
  SDL_WaitEvent(nullptr);
  Poll();
}

void EventPump::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      wantsToQuit_ = true;
      return;
    case SDL_WINDOWEVENT:
      return HandleWindow(event);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      return HandleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event);
    case SDL_TEXTINPUT:
      return Service<Input>().Type(event.text.text);
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_BACKSPACE) Service<Input>().Backspace();
      return;
    default:
      return;
  }
}

void EventPump::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return SetMinimized(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return SetMinimized(false);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Losing focus cancels input but doesn't pause: the window may still be in view.
      return Service<Input>().Cancel();
    default:
      return;
  }
}

void EventPump::HandleMouse(const SDL_Event& event) {
  auto& input = Service<Input>();
  // The wheel acts at the last position that a motion or button event stored.
  if (event.type == SDL_MOUSEWHEEL) return input.Wheel(mouse_, event.wheel.preciseY);
  if (event.type == SDL_MOUSEMOTION) {
    mouse_ = toScreen_(Vec2(event.motion.x, event.motion.y));
    return input.Move(mouse_);
  }
  mouse_ = toScreen_(Vec2(event.button.x, event.button.y));
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  // Other buttons still update `mouse_` but press nothing.
  if (event.button.button == SDL_BUTTON_LEFT) down ? input.Press(mouse_) : input.Release(mouse_);
  if (event.button.button == SDL_BUTTON_RIGHT && down) input.TwoFingerTap(mouse_);
}

void EventPump::HandleFinger(const SDL_Event& event) const {
  // The fingers on a touchpad belong to no window: they move the mouse.
  SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID);
  if (window == nullptr) return;
  glm::ivec2 size{};
  SDL_GetWindowSize(window, &size.x, &size.y);
  // SDL gives finger positions as fractions of the window: (0.5, 0.25) in a 540 by 960 window is
  // the point (270, 240).
  const Vec2 point = toScreen_(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(size));

  auto& input = Service<Input>();
  // The finger's id goes along, so that several touches can be told apart.
  if (event.type == SDL_FINGERDOWN) input.Press(point, event.tfinger.fingerId);
  if (event.type == SDL_FINGERMOTION) input.Move(point, event.tfinger.fingerId);
  if (event.type == SDL_FINGERUP) input.Release(point, event.tfinger.fingerId);
}

void EventPump::SetMinimized(bool minimized) {
  // Several window events can mean the same state, such as minimized and then hidden; the handlers
  // hear of the first alone.
  if (std::exchange(minimized_, minimized) == minimized) return;
  // Input is cancelled before the pause handlers run, in both directions.
  Service<Input>().Cancel();
  Service<World>().RaiseApplicationPause(minimized);
}

}  // namespace penny
