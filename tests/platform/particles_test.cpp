/*
 * Checks how many particles are alive, and where, after set stretches of time. Counts follow from
 * rate, burst and life, so each test picks its times to fall clear of the moments when a particle
 * is born or dies. Playing, stopping and clearing an effect also act on the effects among its
 * children.
 */
#include "platform/render/particles.h"

#include <gmock/gmock.h>

#include "platform/content/content.h"
#include "support/drawn_boxes.h"
#include "support/test_engine.h"

namespace penny {
namespace {

TEST(Particles, PlayStopAndClearReachTheEffectsBelow) {
  TestEngine engine;
  engine.Load(R"(
fire:
  Particles: {sprites: effects#dot, autoplay: false, burst: 5}
  children:
    smoke: {Particles: {sprites: effects#dot, rate: 10, life: 5}})");
  auto& fire = engine.Find<Particles>("fire");
  auto& smoke = engine.Find<Particles>("smoke");
  engine.Run(1s);
  // The smoke does not forbid autoplay itself, but waits for the effect above it.
  EXPECT_EQ(fire.Count() + smoke.Count(), 0U);

  fire.Play();
  // Ten a second for 0.55 seconds make five, with the sixth not yet due.
  engine.Run(0.55s);
  EXPECT_EQ(fire.Count(), 5U);
  fire.Stop();
  engine.Run(1s);
  EXPECT_EQ(fire.Count(), 0U);
  // Their life is 5 seconds and the oldest is about 1.5 old. Stopping just ends the supply.
  EXPECT_EQ(smoke.Count(), 5U) << "those that are out live on";
  fire.Clear();
  EXPECT_EQ(smoke.Count(), 0U);
}

TEST(Particles, FollowTheirOwnSpeedAndClock) {
  TestEngine engine;
  engine.Load(R"(
warm: {Particles: {sprites: effects#dot, rate: 10, life: 2, prewarm: true}}
real: {Particles: {sprites: effects#dot, burst: 1, life: 2, realTime: true, simulationSpeed: 5}})");
  Time::SetScale(0);
  engine.Run(0.3s);
  // Prewarming starts with the full number, 10 a second times 2 seconds of life, though the game's
  // clock stands still.
  EXPECT_NEAR(engine.Find<Particles>("warm").Count(), 20, 1);
  // At five times the speed, 0.3 real seconds are 1.5 of its 2 seconds of life; after 0.5 they are
  // 2.5, and it is gone.
  EXPECT_EQ(engine.Find<Particles>("real").Count(), 1U);
  engine.Run(0.2s);
  EXPECT_EQ(engine.Find<Particles>("real").Count(), 0U);
}

TEST(Particles, InWorldSpaceStayBehindAndFallDownTheScreen) {
  TestEngine engine;
  engine.Load(
      "hose: {rotate: 90, Particles: {sprites: effects#dot, burst: 1, life: 2, gravity: 200, worldSpace: true}}");
  auto& hose = engine.Find<Particles>("hose");
  engine.Run(1s);
  // Moved after the particle is out, which must stay at x 0. A gravity of 200 has pulled it down
  // by 200 / 2 = 100 pixels, one unit, regardless of the hose's rotation.
  hose.node->localPosition.x = 3;
  const Vec2 inWorld = hose.node->ToWorld() * (BoxesDrawnBy(hose).at(0).Center() / kPixelsPerUnit);
  EXPECT_LT(Length(inWorld - Vec2(0, -1)), 0.05);
}

TEST(Particles, EveryReadyEffectShowsSomethingAndLeavesTheGamesRandomNumbersAlone) {
  TestEngine engine;
  // A copy, which would yield the same next value as the game's stream unless an effect had drawn
  // from that.
  RandomStream untouched = Service<RandomStream>();
  const auto names = Service<Content>().List("scenes/pieces/fx", ".yaml");
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    engine.Load("effect: {use: fx/" + name + "}");
    engine.Find<Particles>("effect").Play();
    engine.Run(0.4s);
    EXPECT_GT(engine.Find<Particles>("effect").Count(), 0U) << name;
  }
  EXPECT_EQ(Random::Value(), untouched.Value());
}

}  // namespace
}  // namespace penny
