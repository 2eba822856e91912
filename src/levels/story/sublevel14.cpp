/*
 * Drives a puzzle of two scenes with two pictures each. In the street the man's help gets her up
 * to the house, and Scene2 walks her in; there the window ends in success, while the hydrant and
 * the fan end in a fail and a continue. Scene2StartSequence is both a named scene and the callback
 * of that walk. Several waits are worked out from clip lengths, so a changed clip shifts the steps
 * that follow.
 */
#include <algorithm>

#include "core/level/hydrant.h"
#include "core/level/script.h"
#include "core/text/strings.h"

namespace penny {
namespace {

/// The house fire, first half: Penny gets up to the balcony and clears the smoke from the front room.
class Sublevel14 final : public SubLevel {
 public:
  Sublevel14() { NameScenes(&Sublevel14::Scene1StartSequence, &Sublevel14::Scene2StartSequence); }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> manager{this, "manager"};
  Ref<Sprite> hydrantRenderer{this, "hydrantRenderer"};
  Ref<Node> hydrantCap{this, "hydrantCap"};
  Ref<Text> helpTxt{this, "helpTxt"};
  Ref<Node> faInside{this, "faInside"};
  Ref<Node> windowOrigin{this, "windowOrigin"};
  Ref<Node> windowRope{this, "windowRope"};
  Refs<Node> scene2Smokes{this, "scene2Smokes"};
  Refs<Node> scene2Fires{this, "scene2Fires"};
  Field<Art> hydrantBroken{this, "hydrantBroken"};
  Field<Art> hydrantSprite{this, "hydrantSprite"};
  Field<Art> manSprite{this, "manSprite"};
  Field<Art> windowSprite{this, "windowSprite"};
  Field<Art> fanSprite{this, "fanSprite"};
  Ref<Node> waterSplash{this, "waterSplash"};
  Ref<Node> waterSplashLoop{this, "waterSplashLoop"};
  Ref<Node> fanSparks{this, "fanSparks"};
  Ref<Node> fanFlames{this, "fanFlames"};
  Ref<Node> girlDownWithWater{this, "girlDownWithWater"};
  Ref<Node> girlHouseStartPosition{this, "girlHouseStartPosition"};
  Ref<Node> girlScene2Position{this, "girlScene2Position"};

  // Scene 1: the street

  Sequence Scene1StartSequence() {
    helpTxt->text = Strings::Get("HouseFire1_1_OLDMAN_1");
    tween::PunchScale(helpTxt, 0.2F, 1s).Forever();
    co_await Say(character, "HouseFire1_1_MAINGIRL_1", 3s);

    Offer({Picture(hydrantSprite, &Sublevel14::HydrantCor), Picture(manSprite, &Sublevel14::ManCor)});
  }

  Sequence HydrantCor() {
    // The braces fill the hydrant's parts by position. Three of them are nodes, so swapping two
    // would still compile and move the wrong things.
    co_await OpenInHerFace({*hydrantRenderer, hydrantBroken, hydrantCap, waterSplash, waterSplashLoop}, character,
                           girlDownWithWater);

    co_await WrongThenFail();
  }

  Sequence ManCor() {
    // The target is her coming position plus an offset: with that at (20, 4, 0) the camera goes to
    // (25, 4, -10).
    tween::Move(MainCamera(), PositionOf(girlHouseStartPosition) + Vec3{5, 0, -10}, 3s);
    PlayOnce(character, "Fire/jump");
    co_await 0.5s;

    PlayOnce(manager, "fire/helpthegirl");
    // Takes off the half second already spent, so a 2 second jump is waited out for 1.5 more.
    co_await (AnimationOf(character) - 0.5s);

    PlayLooping(character, MAIN_ANGRY_IDLE);
    // Gives the idle loop a frame to take over from the jump before she is moved.
    co_await NextFrame{};

    PlaceAt(character, girlHouseStartPosition);
    MarkRightAndAdvance();
    HideBar();
    co_await 1s;

    Scene2();
  }

  // Scene 2: the smoky room

  void Scene2() {
    Attach(MainCamera(), character);
    PlayLooping(character, SCARED_WALK, 2);
    tween::Move(character->origin, girlScene2Position, 1s).Linear().OnComplete(Call(&Sublevel14::Scene2StartSequence));
  }

  Sequence Scene2StartSequence() {
    // FanCor leaves the flames showing, so they have to be cleared before the choice is offered
    // again.
    Hide(fanSparks, fanFlames);
    PlayLooping(character, MAIN_AFRAID);
    co_await Say(character, "HouseFire1_2_MAINGIRL_1", 2s);

    Offer({Picture(windowSprite, &Sublevel14::WindowCor), Picture(fanSprite, &Sublevel14::FanCor)});
  }

  Sequence WindowCor() {
    constexpr Seconds kReachForCord = 0.4s;
    PlayLooping(character, SCARED_WALK, 2);
    tween::MoveX(character->origin, PositionOf(windowRope).x - 2, 1s).Linear();
    co_await 1s;

    PlayOnce(character, "Fire/openthewindow");
    co_await kReachForCord;

    PlayClip(Clips::OpenWindowBlinds);
    const Seconds rest = AnimationOf(character) - kReachForCord;
    // The pull ends 0.8 seconds before the clip and cannot go below zero: a 2 second clip gives a
    // rest of 1.6 and a pull of 0.8, a 1 second clip a rest of 0.6 and a pull of 0. Naming Seconds
    // lets the two arguments have different duration types, from which std::max could not deduce
    // one.
    const Seconds pull = std::max<Seconds>(rest - 0.8s, 0s);
    tween::ScaleY(windowOrigin, 0, pull).Linear();
    tween::ScaleY(windowRope, 1.5F, pull).Linear();
    co_await rest;

    for (const auto& smoke : scene2Smokes) tween::Scale(smoke, 0, 3s);
    for (const auto& fire : scene2Fires) tween::Scale(fire, 0, 3s);
    // One second shorter than the shrinking, so the last of the smoke goes during the verdict.
    co_await 2s;

    co_await RightThenSuccess();
  }

  Sequence FanCor() {
    // Incremental adds each half turn to the one before, so the fan keeps turning the same way,
    // five turns a second, until the Kill below.
    tween::Rotate(faInside, {0, 0, 180}, 0.1s).Relative().Linear().Forever(Loop::Incremental);
    co_await 2s;

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    Show(fanSparks);
    PlayClip(Clips::Spark);
    co_await 1s;

    PlayLooping(character, "Sc01/idle_afraid");
    tween::Kill(faInside);
    Hide(fanSparks);
    Show(fanFlames);
    co_await 0.5s;

    PlayOnce(character, "Fire/can'tbreath");
    co_await WrongThenContinue(1.5s);
  }
};

REGISTER_COMPONENT(Sublevel14);

}  // namespace
}  // namespace penny
