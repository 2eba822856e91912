/*
 * Checks how Penny walks, throws, talks and is placed, in small scenes loaded from inline YAML.
 * The tests step a TestEngine to moments just before and just after an expected change, so their
 * run times are tied to her speeds and timers. The fixture serves the tests where she stands
 * alone; the last test loads its own scene, where a cart is her origin.
 */
#include <gmock/gmock.h>

#include "core/audio/audio_manager.h"
#include "core/level/character.h"
#include "core/level/staging.h"
#include "support/test_engine.h"

namespace penny {
namespace {

struct Heroine : testing::Test {
  Heroine() {
    engine.Load(R"(
audio: {use: audio_manager}
room: {children: {penny: {use: penny, at: [1, -4]}}}
ball: {active: false})");
    engine.Step();
  }

  bool IsTalking() const { return Penny().speectBubble->node->IsActive(); }
  static bool HearsFootsteps() { return AudioManager::instance->characterFootStepsSource->IsPlaying(); }
  Character& Penny() const { return engine.Find<Character>("penny"); }

  // Mutable, because the const helper Penny() looks her up through it.
  mutable TestEngine engine;
};

TEST_F(Heroine, WalksAlongXAtHerSpeedAndTurnsEachTimeSheGoesLeft) {
  bool arrived = false;
  // Only x of the target counts: from (1, -4) she ends at (4, -4), three units away, between 0.45
  // and 0.5 seconds later.
  Penny().MoveTo(Vec3(4, 0, 0), [&] { arrived = true; });
  engine.Run(0.45s);
  EXPECT_TRUE(HearsFootsteps() && !arrived);
  engine.Run(0.05s);
  EXPECT_TRUE(!HearsFootsteps() && arrived);
  EXPECT_EQ(Penny().node->Position(), Vec3(4, -4, 0));

  Penny().MoveTo(Vec3(3, -4, 0));
  EXPECT_EQ(Penny().node->localScale.x, -1);
  // Going left flips the sign of the scale instead of setting it, so a second move to the left
  // brings it back to 1.
  Penny().MoveTo(Vec3(2, -4, 0));
  EXPECT_EQ(Penny().node->localScale.x, 1);
}

TEST_F(Heroine, ThrowsHalfWayThroughTheAnimation) {
  Node& ball = engine.Find("ball");
  // The 1.4 seconds are 0.4 before the ball appears and 1 of flight. At 0.9 seconds the ball is
  // half way through its flight, near height 2.
  EXPECT_FLOAT_EQ(Penny().Throw(ball, Vec3(5, 0, 0), 2, 1, 1s).count(), 1.4F);
  engine.Run(0.35s);
  EXPECT_FALSE(ball.IsActive());
  engine.Run(0.55s);
  EXPECT_NEAR(ball.Position().y, 2, 0.05);
  engine.Run(0.5s);
  EXPECT_EQ(ball.Position(), Vec3(5, 0, 0));
}

TEST_F(Heroine, TheFirstTimerToRunOutHidesTheBubbleButNoneOutlivesIt) {
  Penny().Talk("Short", 2s);
  engine.Run(1s);
  Penny().Talk("Long", 30s);
  engine.Run(1.1s);
  EXPECT_FALSE(IsTalking());

  // This brings the clock to 30.1 seconds. The timer of "Long", started at 1 second, would end at
  // 31 and cut the question short if it had outlived the bubble; the question must last until
  // about 35.1.
  engine.Run(28s);
  Penny().Talk("A question", 5s);
  engine.Run(4.9s);
  EXPECT_TRUE(IsTalking());
  engine.Run(0.2s);
  EXPECT_FALSE(IsTalking());
}

TEST_F(Heroine, ALineSaidWhileTheBubblePopsInStillGrowsToFullSize) {
  Penny().Talk("One", 2s);
  // Three frames leave the bubble part of the way through its pop-in, so the second line must not
  // take that half-grown scale as its full size.
  engine.Step(3);
  Penny().StopTalking();
  Penny().Talk("Two", 2s);
  engine.Run(0.5s);
  EXPECT_EQ(Penny().speectBubble->node->localScale, Vec3(1));
}

TEST_F(Heroine, ALineSaidWhileHiddenShowsWithHerAndTimesOut) {
  Hide(Penny());
  Penny().Talk("Boo", 2s);
  engine.Run(5s);
  Show(Penny());
  // The five hidden seconds do not count: the two seconds of the line start to run when she is
  // shown.
  engine.Run(1.9s);
  EXPECT_TRUE(IsTalking());
  engine.Run(0.2s);
  EXPECT_FALSE(IsTalking());
}

TEST_F(Heroine, HerBubbleKeepsItsSizeUprightAndInViewWhateverSheDoes) {
  Penny().Talk("A line that is long enough to need the room of two", 30s);
  engine.Run(0.5s);
  const Vec2 size = Penny().speectBubble->ScreenBounds().Size();

  PlaceAt(Penny(), Vec3(10, 12, 0));
  SetRotation(Penny(), {0, 180, 30});
  Penny().node->localScale = {-2, 2, 1};
  MainCamera().orthographicSize = 20;
  engine.Step();
  const Box balloon = Penny().speectBubble->ScreenBounds();
  EXPECT_TRUE(kScreenBox.Contains(balloon.min) && kScreenBox.Contains(balloon.max));
  EXPECT_LT(Length(balloon.Size() - size), 0.1F);
  // The axes of the balloon on screen must be kPixelsPerUnit long and unturned, which shows that
  // her mirroring, tilt and scale and the camera's zoom are all cancelled out.
  const Affine drawn = MainCamera().WorldToScreen() * engine.Find("balloon").ToWorld();
  EXPECT_LT(Length(drawn.x - Vec2(kPixelsPerUnit, 0)) + Length(drawn.y - Vec2(0, kPixelsPerUnit)), 0.1F);
  EXPECT_LT(Length(drawn.origin - balloon.Center()), 0.1F);
}

TEST(HeroineOnACart, IsPlacedMovedAndTurnedByHerOriginButHiddenAsHerself) {
  TestEngine engine;
  engine.Load(R"(
audio: {use: audio_manager}
cart: {at: [2, 0], children: {penny: {use: penny, at: [1, -4], Character: {origin: cart}}}}
ball: {at: [5, 5]})");
  engine.Step();
  const Character& penny = engine.Find<Character>("penny");
  Node& cart = engine.Find("cart");
  Node& ball = engine.Find("ball");

  PlaceAt(penny, Vec3(10, 0, 0));
  EXPECT_EQ(PositionOf(penny), Vec3(10, 0, 0));
  // The cart goes to (10, 0) and she keeps her offset of (1, -4) from it, which gives (11, -4).
  EXPECT_EQ(penny.node->Position(), Vec3(11, -4, 0));
  Shift(penny, {0, 1});
  TurnAround(penny);
  EXPECT_EQ(cart.Rotation(), Vec3(0, 180, 0));
  EXPECT_EQ(penny.node->localRotation, Vec3(0));
  Attach(ball, penny);
  EXPECT_EQ(ball.Parent(), &cart);

  engine.Run(Glide(penny, Vec3(0, 3, 0), 1s));
  EXPECT_EQ(cart.Position(), Vec3(0, 3, 0));
  EXPECT_EQ(penny.node->localPosition, Vec3(1, -4, 0));

  Hide(penny);
  EXPECT_TRUE(cart.IsActive());
  EXPECT_FALSE(penny.node->IsActive());
}

}  // namespace
}  // namespace penny
