/*
 * Plays a two-scene drive as timed sequences, each scene offering two pictures whose handlers
 * carry the story on. RampCor leads on to the second scene and BalloonsCor ends in Fail; there
 * SteerCor ends in Success and GasCor in ShowContinue. RampCor also starts the loops CarLoop and
 * CarLightBlink, which run beside the story, and records the positions and the road snapshot from
 * which Scene2StartSequence rebuilds its opening. So the second scene relies on RampCor having run
 * to its end.
 */
#include "core/level/road.h"
#include "core/level/script.h"

namespace penny {
namespace {

/// A drive to the camping site: a gorge where the bridge was, then a road hog honking on her tail.
class Sublevel25 final : public SubLevel {
 public:
  Sublevel25() { NameScenes(&Sublevel25::Scene1StartSequence, &Sublevel25::Scene2StartSequence); }

 private:
  Ref<Character> character{this, "character"};
  Ref<Node> balloonSmall{this, "balloonSmall"};
  Ref<Node> balloonBig{this, "balloonBig"};
  Ref<Node> ramp{this, "ramp"};
  Ref<Node> rampWP1{this, "rampWP1"};
  Ref<Node> rampWP2{this, "rampWP2"};
  Ref<Node> rampWP3{this, "rampWP3"};
  Refs<Node> tires{this, "tires"};
  Ref<Road> bgLoop{this, "bgLoop"};
  Ref<Node> car{this, "car"};
  Ref<Node> otherCar{this, "otherCar"};
  Ref<Node> otherCarHonk{this, "otherCarHonk"};
  Ref<Node> otherCarLight{this, "otherCarLight"};
  Refs<Node> otherCartires{this, "otherCartires"};
  Ref<Node> campingBanner{this, "campingBanner"};
  Ref<Node> copCar{this, "copCar"};
  Ref<Node> carOrigin{this, "carOrigin"};
  Field<Art> baloonsSprite{this, "baloonsSprite"};
  Field<Art> rampSprite{this, "rampSprite"};
  Field<Art> gasSprite{this, "gasSprite"};
  Field<Art> steerSprite{this, "steerSprite"};

  Vec3 copCarLocalPosition;
  Vec3 otherCarLocalPosition;
  // The car's position minus the camera's. With the car at x = 30 and the camera at 26 it holds 4,
  // so a car later at 35 puts the camera at 31.
  Vec3 cameraDistanceToCar;
  /// The road and the car as the second scene finds them, for each time it starts.
  Road::Snapshot roadAtScene2;

  static void StopWheels(const std::vector<Handle<Node>>& wheels) {
    for (const Handle<Node>& wheel : wheels) tween::Kill(wheel);
  }

  /// The car drives on down the road.
  Sequence CarLoop() { return bgLoop->Drive(); }

  /// The road hog flashes its lamps twice and honks.
  Sequence CarLightBlink() {
    // One round takes 1.2s: 0.5s of lamps, then 0.7s for the horn, whose 0.6s punch has just ended
    // when it is hidden. The last line starts the next round, so it goes on until Stop is called,
    // which may fall in mid-honk.
    Show(otherCarLight);
    co_await 0.1s;

    Hide(otherCarLight);
    co_await 0.1s;

    Show(otherCarLight);
    co_await 0.1s;

    Hide(otherCarLight);
    co_await 0.2s;

    Show(otherCarHonk);
    tween::PunchScale(otherCarHonk, 1, 0.6s, 4, 10).Linear();
    co_await 0.5s;
    co_await 0.1s;

    Hide(otherCarHonk);
    co_await 0.1s;

    Start(&Sublevel25::CarLightBlink);
  }

  // Scene 1: the bridge is gone

  Sequence Scene1StartSequence() {
    Say(character, "Car2_1_MAINGIRL_1", 30s);
    co_await 1s;

    Offer({Picture(baloonsSprite, &Sublevel25::BalloonsCor), Picture(rampSprite, &Sublevel25::RampCor)});
  }

  Sequence BalloonsCor() {
    tween::MoveX(MainCamera(), 2, 4s).Relative();
    Hush(character);
    Show(balloonSmall, balloonBig);
    tween::Move(carOrigin, PositionOf(carOrigin) + Vec3(10, 30, 0), 4s).Eased(Ease::InSine);
    co_await 1s;

    PlayLooping(character, "car/drive_scared2");
    tween::Rotate(carOrigin, {0, 0, 90}, 2s).Eased(Ease::InSine);
    tween::Rotate(balloonSmall, {0, 0, 50}, 2s).Eased(Ease::InSine);
    tween::Rotate(balloonBig, {0, 0, 0}, 2s).Eased(Ease::InSine);
    co_await 1s;

    MarkWrong();
    co_await 1s;

    HideBar();
    Fail();
  }

  Sequence RampCor() {
    Hush(character);
    Show(ramp);
    for (const auto& wheel : tires) Spin(wheel, -180);
    tween::MoveX(MainCamera(), 10, 1s).Relative().Linear();
    // The waits below add up to this path's 1s (0.2 + 0.6 + 0.2): the car tilts to 35 degrees on
    // the way up and is level again at 0.95s, just before the path ends.
    tween::Path(car, {PositionOf(car), PositionOf(rampWP1), PositionOf(rampWP2), PositionOf(rampWP3)}, 1s).Linear();
    co_await 0.2s;

    tween::Rotate(car, {0, 0, 35}, 0.3s);
    co_await 0.6s;

    tween::Rotate(car, {0, 0, 0}, 0.15s);
    co_await 0.2s;

    // The camera's own 1s glide is over by now, so the two do not overlap. Scene 2 relies on this
    // parent, as its answers move the camera in local space.
    Attach(MainCamera(), car);
    MarkRightAndAdvance();
    HideBar();
    Start(&Sublevel25::CarLoop);
    co_await 1s;

    for (const auto& wheel : otherCartires) Spin(wheel, 180, 0.3s);
    Show(otherCar);
    tween::MoveLocalX(otherCar, 7.5F, 1s).Relative();
    co_await 1s;

    Start(&Sublevel25::CarLightBlink);
    co_await 1.5s;

    otherCarLocalPosition = NodeArg(otherCar)->localPosition;
    copCarLocalPosition = NodeArg(copCar)->localPosition;
    cameraDistanceToCar = PositionOf(car) - PositionOf(MainCamera());
    roadAtScene2 = bgLoop->Take();
    Start(&Sublevel25::Scene2StartSequence);
  }

  // Scene 2: the road hog

  Sequence Scene2StartSequence() {
    Stop(&Sublevel25::CarLoop);
    bgLoop->Restore(roadAtScene2);
    Start(&Sublevel25::CarLoop);
    // Any tween still driving the road's speed, such as GasCor and SteerCor start, has to go
    // before 25 is set, or it would overwrite it.
    tween::Kill(bgLoop);
    bgLoop->speed = 25;
    for (const auto& wheel : tires) Spin(wheel, -180);
    PlayLooping(character, "car/drive");
    PlaceAt(MainCamera(), PositionOf(car) - cameraDistanceToCar);
    Hide(copCar);
    PlayLooping(copCar, "parked");
    Attach(copCar, car);
    co_await NextFrame{};

    // A local position counts from the parent, so it is written only after Attach has made the car
    // the parent.
    NodeArg(copCar)->localPosition = copCarLocalPosition;
    Attach(otherCar, car);
    co_await NextFrame{};

    NodeArg(otherCar)->localPosition = otherCarLocalPosition;
    Say(character, "Car2_2_MAINGIRL_1", 30s);
    co_await 1s;

    Offer({Picture(gasSprite, &Sublevel25::GasCor), Picture(steerSprite, &Sublevel25::SteerCor)});
  }

  Sequence GasCor() {
    Hush(character);
    tween::MoveLocalX(MainCamera(), 10, 1.4s).Relative();
    Detach(copCar);
    Show(copCar);
    tween::MoveLocalX(otherCar, -10, 1s).Relative().Eased(Ease::InSine);
    tween::Value(bgLoop, *bgLoop->speed, 50, 0.4s);
    co_await 1.4s;

    PlayLooping(character, "car/drive_scared2");
    Stop(&Sublevel25::CarLoop);
    StopWheels(tires);
    Stop(&Sublevel25::CarLightBlink);
    // Let go before the car lurches forward by 5, or that move would carry otherCar along.
    Detach(otherCar);
    tween::MoveY(otherCar, -2, 0s);
    tween::MoveX(otherCar, 50, 5s).Relative().Linear();
    tween::MoveX(car, 5, 1s).Relative().Eased(Ease::OutBack);
    co_await 2s;

    Start(&Sublevel25::CarLightBlink);
    // The blink stopped above may have been cut off in mid-honk with the horn showing. The new
    // round does not reach its horn for 0.5s, so hiding it here cuts nothing short.
    Hide(otherCarHonk);
    MarkWrong();
    co_await 1s;

    HideBar();
    ShowContinue();
  }

  Sequence SteerCor() {
    Hush(character);
    Show(copCar);
    Detach(copCar);
    tween::MoveY(car, 1, 0.4s).Relative().Linear();
    // The camera and otherCar hang from the car, so going down 1 locally while the car goes up 1
    // leaves both at their old height.
    tween::MoveLocalY(MainCamera(), -1, 0.4s).Relative().Linear();
    tween::MoveLocalY(otherCar, -1, 0.4s).Relative().Linear();
    co_await 0.4s;

    Stop(&Sublevel25::CarLightBlink);
    Hide(otherCarLight, otherCarHonk);
    PlayLooping(copCar, "chase");
    Detach(otherCar);
    tween::MoveX(otherCar, 70, 1.5s).Relative().Linear().OnComplete([wheels = *otherCartires] { StopWheels(wheels); });
    co_await 2.5s;

    Say(character, "Car2_2_MAINGIRL_2", 2s);
    co_await 1s;

    MarkRight();
    HideBar();
    tween::MoveLocalX(MainCamera(), 6, 1.4s).Relative().Linear();
    co_await 1s;

    Detach(campingBanner);
    Show(campingBanner);
    // The road slows from whatever speed it has, and the wheels turn until these 0.6s are over.
    // The camera's 1.4s move ends 0.2s before the road stands still.
    tween::Value(bgLoop, *bgLoop->speed, 0, 0.6s);
    co_await 0.6s;

    StopWheels(tires);
    Say(character, "Car2_2_MAINGIRL_3", 1s);
    co_await 1s;

    Success();
  }
};

REGISTER_COMPONENT(Sublevel25);

}  // namespace
}  // namespace penny
