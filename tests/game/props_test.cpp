/*
 * Runs small props in a bare engine, on scenes written inline, and checks where they are after a
 * given time. Expected values are worked out from the numbers in the scene text, so the two have
 * to change together.
 */
#include "core/level/sirens.h"
#include "platform/render/camera.h"
#include "support/test_engine.h"

namespace penny {
namespace {

TEST(Props, ACarDrivesByOnceWhileAFingerAndACoffinKeepSwinging) {
  TestEngine engine;
  engine.Load(R"(
car: {at: [1, 2], AutoMoveDemo: {timeToMove: 2, amountToMove: -5}}
finger: {at: [3, 0], FingerAnimation: ~}
camIdle: {Camera: ~}
camCoffin: {Camera: ~, active: false}
coffin: {rotate: 10, CoffinDance: ~}
)");
  const Node& finger = engine.Find("finger");
  engine.Run(2.25s);
  // This camera starts inactive, so something must have switched it on during the run.
  EXPECT_EQ(&Camera::Main(), &engine.Find<Camera>("camCoffin"));
  EXPECT_NEAR(engine.Find("coffin").Rotation().z, 12, 0.2);

  engine.Run(0.25s);
  EXPECT_NEAR(engine.Find("coffin").Rotation().z, 10, 0.2);
  EXPECT_NEAR(finger.localScale.x, 0.4, 0.03);
  EXPECT_NEAR(finger.Position().y, 0.5, 0.03);
  // From x 1 by -5 gives -4. The drive takes 2 s and 2.5 s have passed, so the car has also stayed
  // where it stopped.
  EXPECT_EQ(engine.Find("car").Position(), Vec3(-4, 2, 0));
}

TEST(Props, APatrolCarTurnsItsWheelsAndSoundsItsSirensOnceShown) {
  TestEngine engine;
  engine.Load("copCar: {use: police_car, with: {wheels: -400}}");
  engine.Run(0.5s);
  EXPECT_NEAR(engine.Find("copCar/wheelFront").Rotation().z, 160, 10);  // -200, wrapped

  Node& sirens = engine.Find("copCar/sirens");
  sirens.SetActive(true);
  engine.Find<Sirens>("copCar/sirens").Play(1s);
  // Still within the second for which the sirens play.
  engine.Run(0.25s);
  EXPECT_GT(engine.Find("copCar/redSiren").localScale.x, 1.2);
}

}  // namespace
}  // namespace penny
