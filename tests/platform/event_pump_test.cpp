/*
 * Feeds SDL events through the event pump and checks what reaches the input service and the
 * scene's components. Send queues one event, polls it and then steps the engine, so that each
 * event gets a frame of its own.
 */
#include "platform/desktop/event_pump.h"

#include <SDL.h>

#include "platform/desktop/window.h"
#include "platform/ui/input.h"
#include "probe.h"

namespace penny {
namespace {

struct EventPumpTest : testing::Test {
  // Empties the queue first, so that a test meets its own events alone.
  EventPumpTest() { pump.Poll(); }

  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    pump.Poll();
    engine.Step();
  }

  Window window{{.size = {200, 192}, .offscreen = true}};
  EventPump pump{[this](Vec2 point) { return window.ToScreen(point); }};
  TestEngine engine;
  const Input& input = Service<Input>();
};

TEST_F(EventPumpTest, TheMouseAndFingersLandOnTheLetterboxedScreen) {
  // The window is 192 pixels high, at ten units to the pixel, with y pointing up from the centre:
  // pixel (110, 0) lands on (100, 960). The finger's fractions give pixel (50, 144), hence (-500,
  // -480).
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 110, .y = 0}});
  Send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.25F, .y = 0.75F, .windowID = SDL_GetWindowID(window.Handle())}});
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_THAT(Vec3(input.Touches()[0].position, 0), IsAbout(Vec3(100, 960, 0)));
  EXPECT_THAT(Vec3(input.Touches()[1].position, 0), IsAbout(Vec3(-500, -480, 0)));

  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  engine.Step();
  EXPECT_EQ(input.TouchCount(), 0);
  // One right click by itself counts as two touches.
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
  EXPECT_EQ(input.TouchCount(), 2);
}

TEST_F(EventPumpTest, MinimisingRaisesOnePauseAndRestoringOneResume) {
  engine.Load("ads: {Probe: ~}");
  engine.Step();
  Journal::Take();
  // Hiding and minimising arrive as two events but make one pause; showing and restoring likewise
  // make one resume.
  for (const Uint8 what :
       {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = what}});
  }
  EXPECT_EQ(Journal::Take(), "ads pause, ads resume");
}

}  // namespace
}  // namespace penny
