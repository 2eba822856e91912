/*
 * Runs a puzzle of two scenes, each offering two pictures whose pick starts a coroutine. The
 * burger clears the cloud and walks her on to StartSequenceScene2, where the lifter ends in
 * Success; the fan and the butter end in Fail. Both scenes move fatOrigin: BurgerCor leaves it
 * upside down at sinkHole, and LifterCor and ButterCor work from there. Many tweens are not
 * awaited, so the waits between steps keep movement, sound and verdict in time.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// The neighbour's perfume blocks the pavement, until she ends up blocking a manhole instead.
class Sublevel11 final : public SubLevel {
 public:
  Sublevel11() { NameScenes(&Sublevel11::WalkUp, &Sublevel11::StartSequenceScene2); }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> fat{this, "fat"};
  Ref<Node> fatOrigin{this, "fatOrigin"};
  Ref<Node> scene1EndPosition{this, "scene1EndPosition"};
  Ref<Node> scene2EndPosition{this, "scene2EndPosition"};
  Ref<Node> fan{this, "fan"};
  Ref<Node> fan_wind{this, "fan_wind"};
  Field<Art> fanSprite{this, "fanSprite"};
  Ref<Node> burger{this, "burger"};
  Field<Art> burgerSprite{this, "burgerSprite"};
  Ref<Node> butter{this, "butter"};
  Field<std::vector<Handle<Node>>> butterMovementPath{this, "butterMovementPath"};
  Field<Art> butterSprite{this, "butterSprite"};
  Ref<Node> lifter{this, "lifter"};
  Field<Art> lifterSprite{this, "lifterSprite"};
  Ref<Node> sinkHole{this, "sinkHole"};
  Ref<Node> sinkHoleLid{this, "sinkHoleLid"};
  Ref<Particles> poisonParticles{this, "poisonParticles"};

  // Scene 1: the cloud

  void WalkUp() { character->MoveTo(scene1EndPosition, Call(&Sublevel11::StartSequenceScene1)); }

  Sequence StartSequenceScene1() {
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await Say(character, "CheatingSimple1_1_MAINGIRL_1", 2s);

    Offer({Picture(fanSprite, &Sublevel11::FanCor), Picture(burgerSprite, &Sublevel11::BurgerCor)});
  }

  Sequence FanCor() {
    // The wind and its sound hold back until the fan has finished growing. Both then run without
    // end; StopLoop further down ends the sound.
    tween::Scale(fan, 1, 0.3s).Eased(Ease::OutBack).OnComplete([this] {
      tween::MoveLocalY(fan_wind, 1, 0.4s).Eased(Ease::InOutQuad).Forever(Loop::Yoyo);
      PlayLoop(Clips::Fan);
    });
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 1s;

    tween::Value(poisonParticles, *poisonParticles->radius, 40, 5s);
    // Gives the climb to 40 a fixed first value. The climb takes 5 seconds and the verdict comes
    // after 4, so the cloud is still thickening by then.
    poisonParticles->rate = 5;
    tween::Value(poisonParticles, *poisonParticles->rate, 40, 5s);
    co_await 3s;

    PlayLooping(character, MAIN_AFRAID);
    co_await 1s;

    MarkWrong();
    StopLoop();
    co_await 1s;

    HideBar();
    Fail();
  }

  Sequence BurgerCor() {
    character->Throw(burger, sinkHole, 2, 1, 0.5s, false, [this] { Hide(burger); });
    // Waits out a third of the jump: with a 1.5 second clip the turn begins at 0.5 seconds, while
    // the clip plays on.
    co_await (PlayOnce(fat, "jmp") / 3);

    tween::Rotate(fatOrigin, {0, 0, 180}, 0.5s).Linear();
    co_await 0.5s;

    PlayClip(Clips::CartoonWhistleDown);
    co_await Glide(fatOrigin, sinkHole, 0.5s);

    PlayClip(Clips::CartoonBoing);
    PlayLooping(fat, "hpy2");
    // Stop ends the supply of new particles and Clear removes those already out, so the cloud goes
    // at once.
    poisonParticles->Stop();
    poisonParticles->Clear();
    co_await 0.2s;

    MarkRightAndAdvance();
    PlayLooping(character, MAIN_VICTORY);
    co_await 1.2s;

    HideBar();
    PlayLooping(character, MAIN_WALK);
    character->MoveTo(scene2EndPosition, Call(&Sublevel11::StartSequenceScene2));
  }

  // Scene 2: the manhole

  Sequence StartSequenceScene2() {
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await Say(character, "CheatingSimple1_2_MAINGIRL_1", 2s);

    Offer({Picture(lifterSprite, &Sublevel11::LifterCor), Picture(butterSprite, &Sublevel11::ButterCor)});
  }

  Sequence LifterCor() {
    PlayClip(Clips::Crane);
    PlayLooping(character, MAIN_HAPPY_IDLE);
    // Read before the lifter moves, since this is where it has to return.
    const Vec3 parked = PositionOf(lifter);
    Show(lifter);
    co_await Glide(lifter, PositionOf(fatOrigin) + Vec3(0, 8, 0), 3s);

    StopClips();
    PlayClip(Clips::Crane);
    // Hung on once the lifter has arrived, so the return glide carries her up. That glide is not
    // awaited: with a 2 second push clip the lid slides 2 seconds in, with 1 second of lifting
    // left.
    Attach(fatOrigin, lifter);
    Glide(lifter, parked, 3s);
    co_await 0.5s;
    co_await (PlayOnce(character, "Sc01/Push_wood") * 3 / 4);

    Glide(sinkHoleLid, sinkHole, 0.2s);
    co_await (AnimationOf(character) / 4);

    PlayLooping(character, MAIN_HAPPY_IDLE);
    HideBar();
    MarkRight();
    Success();
  }

  // Depth counts from sinkHole, not from where she is, so calls do not add up: with the hole at y
  // = -3, depths 1, 2 and 5 take her to -4, -5 and -8.
  void SinkTo(float depth, Seconds time) { tween::MoveY(fatOrigin, PositionOf(sinkHole).y - depth, time).Linear(); }

  Sequence ButterCor() {
    co_await PopTo(butter, 0.4F);

    std::vector<Vec3> rim;
    for (const auto& point : butterMovementPath) rim.push_back(point->Position());
    // Runs to and fro until the Kill below, as a tween set to Forever does not complete by itself.
    tween::Path(butter, rim, 1s).Linear().Forever(Loop::Yoyo);
    co_await 1s;

    SinkTo(1, 0.2s);
    co_await 2s;

    SinkTo(2, 0.2s);
    PlayLooping(character, MAIN_AFRAID);
    co_await 1s;

    SinkTo(5, 1s);
    tween::Kill(butter);
    SetScale(butter, 0);
    MarkWrong();
    co_await 1s;

    HideBar();
    Fail();
  }
};

REGISTER_COMPONENT(Sublevel11);

}  // namespace
}  // namespace penny
