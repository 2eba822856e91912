/*
 * Plays a three-scene level as a chain of coroutines. A scene's start sequence poses the actors
 * and ends in Offer, which ties two pictures to the two sequences that act out the choice. The
 * right choices of the first two scenes mark the answer, move the actors to their next marks and
 * start the following scene themselves; the last one ends in RightThenSuccess. The scenes share
 * the same actors, so poses, positions and scales carry over from one sequence to the next unless
 * a start sequence sets them again.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// Babysitting, by day: the baby paints the wall, juggles a vase and then goes missing.
class Sublevel16 final : public SubLevel {
 public:
  Sublevel16() {
    NameScenes(&Sublevel16::Scene1StartSequence, &Sublevel16::Scene2StartSequence, &Sublevel16::Scene3StartSequence);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> baby{this, "baby"};
  Ref<Sprite> handPaintRenderer{this, "handPaintRenderer"};
  Field<Art> boneSprite{this, "boneSprite"};
  Field<Art> cookieSprite{this, "cookieSprite"};
  Field<Art> bottleSprite{this, "bottleSprite"};
  Field<Art> clownSprite{this, "clownSprite"};
  Field<Art> curtainSprite{this, "curtainSprite"};
  Field<Art> teddySprite{this, "teddySprite"};
  Ref<Node> babyScene1Position{this, "babyScene1Position"};
  Ref<Node> babyScene2Position{this, "babyScene2Position"};
  Ref<Node> babyScene3Position{this, "babyScene3Position"};
  Ref<Node> girlScene1Position{this, "girlScene1Position"};
  Ref<Node> girlScene2Position{this, "girlScene2Position"};
  Ref<Node> girlScene3Position{this, "girlScene3Position"};
  Ref<Node> bone{this, "bone"};
  Ref<Node> curtain{this, "curtain"};

  // Scene 1: the hand prints

  Sequence Scene1StartSequence() {
    co_await 0.2s;

    PlayLooping(baby, "walk");
    co_await Glide(baby, babyScene1Position, 1s);

    PlayLooping(baby, "make_hand_paint");
    PlayLooping(character, "Baby-Level01/Sitiing_idle");
    co_await 0.5s;

    PlayLooping(character, MAIN_WALK);
    co_await Glide(character, girlScene1Position, 1.5s);

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await 1s;

    Offer({Picture(cookieSprite, &Sublevel16::CookieCor), Picture(boneSprite, &Sublevel16::BoneCor)});
  }

  Sequence CookieCor() {
    PlayLooping(character, "Baby-Level01/Give_cookie");
    co_await 1s;

    // Freezes the baby's animation in the middle of its painting loop while she speaks. The scale
    // has to go back to 1 afterwards, or later loops on this skeleton would stand still too.
    baby->timeScale = 0;
    co_await 1s;
    co_await Say(character, "Babysitting1_1_MAINGIRL_1", 3s);

    baby->timeScale = 1;
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await 1s;

    co_await WrongThenFail();
  }

  Sequence BoneCor() {
    // The bone is aimed 2 units to the right of where the baby sits now, and the baby then goes
    // after the bone's x.
    co_await character->Throw(bone, PositionOf(baby) + Vec3(2, 0, 0), 3, 1, 0.4s);

    PlayLooping(baby, "walk");
    // Moves along x alone, so the baby keeps its own height. The tween is not awaited; the wait
    // below has the same 0.4s, so the bone vanishes as the baby gets there.
    tween::MoveX(baby, PositionOf(bone).x, 0.4s).Linear();
    co_await 0.4s;

    Hide(bone);
    PlayLooping(baby, "play_dogbone");
    PlayLooping(character, "Baby-Level01/Cleaning_ground");
    // The fade and the wait are both 2s, so the prints are gone before the answer is marked.
    tween::Fade(handPaintRenderer, 0, 2s);
    co_await 2s;

    MarkRightAndAdvance();
    HideBar();
    Glide(baby, babyScene2Position, 2s);
    PlayLooping(baby, "run");
    co_await 1s;

    Say(character, "Babysitting1_2_MAINGIRL_1", 1s);
    TurnBack(baby);
    PlayLooping(baby, "play_vase");
    PlayLooping(character, MAIN_WALK);
    co_await 0.2s;

    // She stops dead in mid-step for a second at the sight of the vase. Time must run again before
    // the glide, or she would slide along in a frozen pose.
    SkeletonOf(character).timeScale = 0;
    co_await 1s;

    SkeletonOf(character).timeScale = 1;
    co_await Glide(character, girlScene2Position, 3s);

    Start(&Sublevel16::Scene2StartSequence);
  }

  // Scene 2: the vase

  Sequence Scene2StartSequence() {
    // BoneCor has already set this loop, but BottleCor leaves the baby at the end of its throw and
    // her in an angry idle, so the scene states both poses afresh.
    PlayLooping(baby, "play_vase");
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await Say(character, "Babysitting1_2_MAINGIRL_2", 2s);

    Offer({Picture(bottleSprite, &Sublevel16::BottleCor), Picture(clownSprite, &Sublevel16::ClownCor)});
  }

  Sequence BottleCor() {
    // Waits for two thirds of the length the call returns: 3s would give 2s. The loop then runs on
    // until the angry idle replaces it.
    co_await (PlayLooping(character, "Baby-Level01/Baby_bottle") * 2 / 3);

    PlayLooping(character, MAIN_ANGRY_IDLE);
    PlayOnce(baby, "throw_vase");
    co_await 1s;

    co_await WrongThenContinue();
  }

  Sequence ClownCor() {
    co_await (PlayLooping(character, "Baby-Level01/Clown_mask_idle") / 4);
    co_await PlayOnce(baby, "scared");

    TurnAround(baby);
    // The baby's 2s run is not awaited. It ends one second into her own 4s walk, so both are in
    // place when the third scene starts.
    Glide(baby, babyScene3Position, 2s);
    PlayLooping(baby, "run");
    co_await 1s;

    MarkRightAndAdvance();
    HideBar();
    PlayLooping(character, MAIN_WALK);
    co_await Glide(character, girlScene3Position, 4s);

    Start(&Sublevel16::Scene3StartSequence);
  }

  // Scene 3: hide and seek

  Sequence Scene3StartSequence() {
    // CurtainCor leaves the curtain squeezed to half its width, so a second go at the scene needs
    // it full size again.
    SetScale(curtain, 1);
    PlayLooping(character, "Sc01/idle_afraid");
    co_await Say(character, "Babysitting1_3_MAINGIRL_1", 2s);

    Offer({Picture(teddySprite, &Sublevel16::TeddyCor), Picture(curtainSprite, &Sublevel16::CurtainCor)});
  }

  Sequence TeddyCor() {
    PlayLooping(character, "Baby-Level01/Shakes_teddy_bear");
    co_await 0.1s;

    TurnBack(baby);
    PlayLooping(baby, "run");
    // The goal is worked out from where she stands: 4 units to her right and 2 below.
    co_await Glide(baby, PositionOf(character) + Vec3(4, -2, 0), 2s);

    PlayLooping(baby, "idle");
    Say(character, "Babysitting1_3_MAINGIRL_3", 2s);
    co_await 1s;

    co_await RightThenSuccess();
  }

  Sequence CurtainCor() {
    // Splits the clip in two: the curtain stays still for the first half and narrows during the
    // second. With a 2s clip it starts to move at 1s and is at half width at 2s, just as the clip
    // ends.
    const Seconds half = PlayOnce(character, "Baby-Level01/Open_curtains") / 2;
    co_await half;

    tween::ScaleX(curtain, 0.5F, half);
    co_await half;

    PlayLooping(character, "Sc01/idle_afraid");
    // The line is not awaited, so the verdict begins after 1s of its 2s.
    Say(character, "Babysitting1_3_MAINGIRL_2", 2s);
    co_await 1s;

    co_await WrongThenContinue();
  }
};

// The class sits in an unnamed namespace, so other translation units cannot name it; the
// registration has to stay in this one.
REGISTER_COMPONENT(Sublevel16);

}  // namespace
}  // namespace penny
