/*
 * Drives a car along a road of three tiles and checks that the road never runs out beneath it. A
 * Driver component starts and stops the drive as a level would, and the fixture holds the scene
 * and the measurements the tests share. The tests cover the laying of tiles, repeated starts and
 * outside pushes, snapshots, and a road that slides while its vehicle stays.
 */
#include "core/level/road.h"

#include <cmath>

#include "platform/scene/registry.h"
#include "support/test_engine.h"

namespace penny {
namespace {

/// Starts and stops a drive by its own name, as a level does.
class Driver final : public Component {
 public:
  Ref<Road> road{this, "road"};

  void Go() { Start(&Driver::CarLoop); }
  void Halt() { Stop(&Driver::CarLoop); }

 private:
  // Hands on the road's own sequence, which then runs, and is stopped, under the name of CarLoop.
  Sequence CarLoop() { return road->Drive(); }
};

REGISTER_COMPONENT(Driver);

// The width of a tile; the tiles in the fixture's scene are spaced by it, at 0, 81 and 162.
constexpr float kTile = 81;

/// Three tiles, a car on the first, and a crate that is dropped onto the road once it exists.
struct RoadFixture {
  // `road` is spliced into the scene as the value of the Road key, so it has to be a mapping in
  // braces.
  explicit RoadFixture(const std::string& road = "{vehicle: car}") {
    engine.Load(R"(
car: {at: [0, -2]}
crate: {at: [30, -2]}
driver: {Driver: {road: bgLoop}}
bgLoop:
  Road: )" + road +
                R"(
  children: {a: {at: [0, 0]}, b: {at: [81, 0]}, c: {at: [162, 0]}}
)");
    // The road starts in this step, before the crate is its child, so the crate is not taken for a
    // fourth tile.
    engine.Step();
    engine.Find("crate").SetParent(&engine.Find("bgLoop"));
  }

  // Inside the fixture the method hides the type of the same name, hence the namespace in front.
  Road& Road() { return engine.Find<penny::Road>("bgLoop"); }
  Driver& Driver() { return engine.Find<penny::Driver>("driver"); }
  float CarX() { return engine.Find("car").Position().x; }
  float FirstTileX() { return Road().Tiles().front()->Position().x; }

  /// A tile is under the car, and another lies a whole tile ahead of it.
  void ExpectRoadUnderTheCar() {
    const auto& tiles = Road().Tiles();
    ASSERT_EQ(tiles.size(), 3);
    for (size_t i = 1; i < tiles.size(); ++i)
      EXPECT_FLOAT_EQ(tiles[i]->Position().x - tiles[i - 1]->Position().x, kTile);
    // A tile's position is its middle: the one at 0 reaches from -40.5 to 40.5. With the car at 0
    // the last tile, at 162, begins at 121.5, well beyond the 40.5 asked for.
    EXPECT_LE(FirstTileX() - kTile / 2, CarX());
    EXPECT_GE(tiles.back()->Position().x - kTile / 2, CarX() + kTile / 2);
  }

  TestEngine engine;
};

TEST(Road, LaysTheTileBehindTheCarAheadOfTheLastWhenTheCarHasPassedIt) {
  // At speed 0 no tile may ever be moved, so that round has to use up all its frames.
  for (const float speed : {25.F, 50.F, 0.F}) {
    SCOPED_TRACE(speed);
    RoadFixture road;
    road.Road().speed = speed;
    Node& first = *road.Road().Tiles().front();
    road.Driver().Go();

    int frames = 0;
    while (road.Road().Tiles().front().Get() == &first && frames < 600) {
      road.engine.Step();
      ++frames;
    }
    if (speed == 0) {
      EXPECT_EQ(frames, 600);
      EXPECT_EQ(road.CarX(), 0);
      EXPECT_EQ(first.Position().x, 0);
      continue;
    }
    // One tile takes 81 / 25 = 3.24 s, or 1.62 s at speed 50, give or take two frames.
    EXPECT_NEAR(frames * kFrameSeconds, kTile / speed, 2 * kFrameSeconds);
    // From 0 to 243, one tile beyond the last at 162.
    EXPECT_FLOAT_EQ(first.Position().x, 3 * kTile);
    EXPECT_EQ(road.Road().Tiles().back().Get(), &first);
    EXPECT_EQ(first.SiblingIndex(), 2);  // after the other tiles; the crate that rides on the road keeps its place

    road.engine.Run(10s);
    // Three tiles and the crate: tiles are moved, not made or dropped.
    EXPECT_EQ(road.engine.Find("bgLoop").Children().size(), 4);
    EXPECT_EQ(road.engine.Find("crate").Position().x, 30);
    road.ExpectRoadUnderTheCar();
  }
}

TEST(Road, KeepsUpWithACarThatIsStartedAgainPartWayOrPushedOnBySomethingElse) {
  RoadFixture road;
  for (int drive = 0; drive < 10; ++drive) {
    road.Driver().Go();
    road.engine.Run(2s);
    road.Driver().Halt();
    road.Driver().Go();  // twice: the earlier one no longer moves the car
    road.Driver().Go();
    road.engine.Run(0.5s);
    road.Driver().Halt();
    road.engine.Find("car").SetPosition(road.engine.Find("car").Position() + Vec3(5, 0, 0));
  }
  // Ten rounds of 2.5 s at 25 and a push of 5 come to 675. The restarts must not cost the car any
  // of it.
  EXPECT_GT(road.CarX(), 10 * (2.5F * 25 + 5));
  // The last push came after the halt, so the road needs one step of driving to catch up.
  road.Driver().Go();
  road.engine.Step();
  road.ExpectRoadUnderTheCar();
}

TEST(Road, PutsTheCarAndTheTilesBackFromASnapshot) {
  RoadFixture road;
  road.Driver().Go();
  road.engine.Run(1s);
  const Road::Snapshot start = road.Road().Take();
  const float carX = road.CarX();
  const float firstX = road.FirstTileX();

  // With the second before, the car covers about 225, more than two tiles, so the order of the
  // tiles has changed as well and must be put back.
  road.engine.Run(8s);
  road.Road().Restore(start);
  EXPECT_EQ(road.CarX(), carX);
  EXPECT_EQ(road.FirstTileX(), firstX);
  EXPECT_EQ(road.Road().Tiles().front()->name, "a");
  // The order among the children returns too, with c after the crate.
  EXPECT_EQ(road.engine.Find("bgLoop").Children().back()->name, "c");
  road.ExpectRoadUnderTheCar();
}

TEST(Road, CanSlideBackUnderAVehicleThatStaysAndCarryWhatLiesOnIt) {
  RoadFixture road("{vehicle: car, scrolls: true, speed: 20}");
  road.Driver().Go();
  road.engine.Run(10s);
  EXPECT_EQ(road.CarX(), 0);
  // 10 s at 20 is 200, which takes the crate from 30 to -170 while the car stays at 0.
  EXPECT_NEAR(road.engine.Find("crate").Position().x, 30 - 200, 1);
  road.ExpectRoadUnderTheCar();
}

}  // namespace
}  // namespace penny
