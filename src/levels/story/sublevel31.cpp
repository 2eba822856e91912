#include "core/level/script.h"

namespace penny {
namespace {

/// A third day at the beach in a bikini: Penny wants a nap, but her husband will not leave her be, and then two kids
/// play right beside her hammock.
class Sublevel31 final : public SubLevel {
 public:
  Sublevel31() { NameScenes(&Sublevel31::Scene1StartSequence, &Sublevel31::Scene2StartSequence); }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> husband{this, "husband"};
  Ref<Skeleton> kid1{this, "kid1"};
  Ref<Skeleton> kid2{this, "kid2"};
  Ref<Skeleton> dad{this, "dad"};
  Ref<Skeleton> mom{this, "mom"};
  Field<Art> ballSprite{this, "ballSprite"};
  Field<Art> umbrellaSprite{this, "umbrellaSprite"};
  Field<Art> mermaidSprite{this, "mermaidSprite"};
  Field<Art> megaphoneSprite{this, "megaphoneSprite"};
  Field<Art> candySprite{this, "candySprite"};
  Ref<Node> umbrella{this, "umbrella"};
  Ref<Node> mermaid{this, "mermaid"};
  Ref<Particles> appear{this, "appear"};
  Ref<Node> ball{this, "ball"};
  Ref<Node> husbandHeadPosition{this, "husbandHeadPosition"};
  Ref<Node> husbandMermaidPosition{this, "husbandMermaidPosition"};
  Ref<Node> camHammokPosition{this, "camHammokPosition"};
  Ref<Node> girlHammokPosition{this, "girlHammokPosition"};
  Ref<Node> kid1HammokPosition{this, "kid1HammokPosition"};
  Ref<Node> kid2HammokPosition{this, "kid2HammokPosition"};
  Ref<Node> dadStartPosition{this, "dadStartPosition"};
  Ref<Node> momStartPosition{this, "momStartPosition"};

  // Scene 1: her husband will not let her rest

  Sequence Scene1StartSequence() {
    Wear(character, "Bikini");
    Say(character, "Beach3_1_MAINGIRL_1", 30s);
    co_await 1s;

    Offer({Picture(mermaidSprite, &Sublevel31::MermaidCor), Picture(ballSprite, &Sublevel31::BallCor),
           ForVideo(umbrellaSprite, &Sublevel31::UmbrellaCor)});
  }

  Sequence BallCor() {
    Hush(character);
    co_await (PlayOnce(character, "Beach_Level/Shoot") / 2);

    Show(ball);
    tween::Jump(ball, husbandHeadPosition, 1, 1, 0.3s).Linear();
    co_await 0.3s;

    tween::Jump(ball, PositionOf(husbandHeadPosition) + Vec3(2, -6, 0), 1, 1, 0.2s).Linear();
    PlayLooping(character, MAIN_AFRAID);
    co_await 1s;

    PlayLooping(husband, "Beach/run_angry");
    tween::MoveX(husband, 10, 2s).Relative().Linear();
    PlayLooping(character, "idles/afraid_walk");
    tween::MoveX(character, 10, 2s).Relative().Linear();
    MarkWrong();
    HideBar();
    co_await 1s;

    Fail();
  }

  /// A mermaid waves to him from the sea: he is off to her, and she is gone as he reaches her.
  Sequence MermaidCor() {
    Hush(character);
    appear->Play();
    co_await 0.1s;

    Show(mermaid);
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    PlayLooping(husband, "Beach/walk_fall_in_love");
    tween::Move(husband, husbandMermaidPosition, 2s).Linear();
    co_await 2s;

    PlayLooping(character, MAIN_HAPPY_IDLE);
    Hide(mermaid);
    PlayLooping(husband, "Beach/Hug_hurt");
    co_await 1s;

    co_await WalkToTheHammock();
  }

  /// The beach umbrella folds up on him.
  Sequence UmbrellaCor() {
    Hush(character);
    co_await 1s;

    Hide(umbrella);
    PlayLooping(husband, "Beach/Stuck_inside_umbrella");
    PlayLooping(character, "Beach_Level/Laughing");
    co_await 1s;

    co_await WalkToTheHammock();
  }

  /// Rid of him, she goes off to her hammock and falls asleep; two kids come to play right beside it.
  Sequence WalkToTheHammock() {
    MarkRightAndAdvance();
    HideBar();
    tween::Move(MainCamera(), camHammokPosition, 4s);
    TurnBack(character->origin);
    TurnBack(character->speectBubble);
    PlayLooping(character, MAIN_WALK);
    character->WalkTo(girlHammokPosition, 3s, false);
    co_await 3s;

    PlayLooping(character, MAIN_HAPPY_IDLE);
    Say(character, "Beach3_2_MAINGIRL_1", 2s);
    co_await 1.5s;

    PlayLooping(character, "Beach_Level/hammok_sleep");
    tween::Move(kid1, kid1HammokPosition, 3s);
    tween::Move(kid2, kid2HammokPosition, 3s);
    co_await 3s;

    TurnBack(kid1);
    PlayLooping(kid1, "Beach-level/Excited");
    PlayLooping(kid2, "Beach-level/Playing_volly_pool");
    co_await 2s;

    Start(&Sublevel31::Scene2StartSequence);
  }

  // Scene 2: the kids wake her

  Sequence Scene2StartSequence() {
    PlaceAt(dad, dadStartPosition);
    PlaceAt(mom, momStartPosition);
    PlayOnce(character, "Beach_Level/hammok_wake_up", 2);
    co_await 0.2s;

    // She holds the pose that she has sat up to until she is given something to do.
    SkeletonOf(character).timeScale = 0;
    Say(character, "Beach3_2_MAINGIRL_2", 2s);
    co_await 1s;

    Offer({Picture(candySprite, &Sublevel31::CandyCor), Picture(megaphoneSprite, &Sublevel31::MegaphoneCor)});
  }

  Sequence CandyCor() {
    PlayOnce(character, "Beach_Level/hammok_give_candy");
    PlayLooping(kid1, "Grocery Level/Level 3/idle");
    PlayLooping(kid2, "Grocery Level/Level 3/idle");
    co_await AnimationOf(character);

    PlayLooping(kid1, "Beach-level/Excited");
    PlayLooping(kid2, "Beach-level/Excited");
    co_await 1s;

    PlayLooping(kid1, "Grocery Level/Level 3/walk");
    PlayLooping(kid2, "Grocery Level/Level 3/walk");
    TurnBack(kid2);
    tween::MoveX(kid1, 20, 4s).Relative().Linear();
    tween::MoveX(kid2, 20, 4s).Relative().Linear();
    co_await 1s;

    co_await RightThenSuccess();
  }

  /// The kids' parents hear her.
  Sequence MegaphoneCor() {
    const Seconds yell = PlayOnce(character, "Beach_Level/hammok_megaphone");
    Say(character, "Beach3_2_MAINGIRL_3", 2s);
    co_await yell;
    co_await 1s;

    Show(dad, mom);
    tween::MoveX(dad, 20, 5s).Relative().Linear();
    tween::MoveX(mom, 20, 5s).Relative().Linear();
    co_await 4s;

    co_await WrongThenContinue();
  }
};

REGISTER_COMPONENT(Sublevel31);

}  // namespace
}  // namespace penny
