/*
 * Runs three scenes as coroutines, each playing a lead-in and then offering two pictures bound to
 * branch coroutines. The right branches of the first two scenes start the next scene themselves,
 * and the right one in the last scene ends in Success; the wrong branches end in a failure or a
 * continue. Calls that are not awaited run on beside the script, so the waits after them keep the
 * steps in order. Scenes 2 and 3 begin by hiding what their wrong branch left showing.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// A man is drowning at the pool: Penny gets him out, brings him round, and then has to shake off his love.
class Sublevel21 final : public SubLevel {
 public:
  Sublevel21() {
    NameScenes(&Sublevel21::Scene1StartSequence, &Sublevel21::Scene2StartSequence, &Sublevel21::Scene3StartSequence);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> karen{this, "karen"};
  Ref<Skeleton> guy{this, "guy"};
  Field<Art> lifebuoySprite{this, "lifebuoySprite"};
  Field<Art> rubberDuckSprite{this, "rubberDuckSprite"};
  Field<Art> cprSprite{this, "cprSprite"};
  Field<Art> shockSprite{this, "shockSprite"};
  Field<Art> garlicSprite{this, "garlicSprite"};
  Field<Art> spraySprite{this, "spraySprite"};
  Ref<Node> tube{this, "tube"};
  Ref<Node> duck{this, "duck"};
  Ref<Node> bgWaterLayer{this, "bgWaterLayer"};
  Ref<Node> tubeThrowPosition{this, "tubeThrowPosition"};
  Ref<Node> duckThrowPosition{this, "duckThrowPosition"};
  Ref<Node> girlScene1Position{this, "girlScene1Position"};
  Ref<Node> guyWaterEndPosition{this, "guyWaterEndPosition"};
  Ref<Node> intro{this, "intro"};
  Ref<Node> spray{this, "spray"};
  Ref<Node> smell{this, "smell"};
  Ref<Sprite> girlShockedRenderer{this, "girlShockedRenderer"};
  Field<Art> girlShockedElectric{this, "girlShockedElectric"};
  Field<Art> girlShockedSkeleton{this, "girlShockedSkeleton"};

  /// Lands where it is aimed once her throw is done.
  Seconds ThrowTo(NodeArg prop, NodeArg mark) { return character->Throw(prop, mark, 4, 1, 0.5s); }

  // Scene 1: the man in the deep end

  Sequence Scene1StartSequence() {
    Hide(intro);
    Glide(character, girlScene1Position, 2s);
    // Not awaited: his 4s line spans the 2s walk and then the 2s line of hers, so it runs out
    // about when the pictures are offered.
    Say(guy, "Pool1_1_ORANGEGUY_1", 4s);
    co_await 2s;

    PlayLooping(character, MAIN_AFRAID);
    co_await Say(character, "Pool1_1_MAINGIRL_1", 2s);

    Offer({Picture(lifebuoySprite, &Sublevel21::LifebuoyCor), Picture(rubberDuckSprite, &Sublevel21::DuckCor)});
  }

  Sequence LifebuoyCor() {
    co_await ThrowTo(tube, tubeThrowPosition);

    Hide(tube);
    PlayLooping(karen, "Pool_level_1/Struggling_pool");
    PlayLooping(character, MAIN_AFRAID);
    PlayOnce(guy, "Pool_Level/Whiteguy_drowned");
    PlayClip(Clips::CartoonBoing);
    PlayClip(Clips::FemaleAngry);
    co_await Say(karen, "Pool1_1_KAREN_1", 1.5s);

    MarkWrong();
    co_await 1s;

    HideBar();
    Fail();
  }

  Sequence DuckCor() {
    Detach(duck);
    co_await ThrowTo(duck, duckThrowPosition);

    PlayClip(Clips::Toy);
    co_await PopTo(duck, 0.72F, 0.4s);

    Hide(duck);
    PlayLooping(guy, "Pool_Level/Whiteguy_hangs");
    PlayLooping(character, MAIN_HAPPY_IDLE);
    MarkRightAndAdvance();
    co_await 1s;

    HideBar();
    PlayLooping(character, MAIN_WALK);
    // Her walk, his glide, his shrinking and the sinking water all take 3s, so the one wait below
    // covers them. Relative makes it 12 units from wherever she stands, 4 a second.
    tween::MoveX(character->origin, 12, 3s).Relative().Linear();
    Glide(guy, guyWaterEndPosition, 3s);
    tween::Scale(guy, 0.9F, 3s).Linear();
    tween::ScaleY(bgWaterLayer, 0, 3s).Linear();
    co_await 3s;

    Start(&Sublevel21::Scene2StartSequence);
  }

  // Scene 2: out cold on the tiles

  Sequence Scene2StartSequence() {
    Hide(girlShockedRenderer);
    Show(character);
    PlayClip(Clips::CartoonBoing);
    // DuckCor has already brought him here; placing him again means the scene does not depend on
    // that glide having run.
    PlaceAt(guy, guyWaterEndPosition);
    Say(character, "Pool1_2_MAINGIRL_1", 1s);
    PlayLooping(character, MAIN_AFRAID);
    SetOrder(guy, Layer::Actors + 9);
    PlayLooping(guy, "Pool_Level/Whiteguy_fainted2");
    co_await 2s;

    Offer({Picture(cprSprite, &Sublevel21::CPRCor), Picture(shockSprite, &Sublevel21::ShockCor)});
  }

  Sequence CPRCor() {
    PlayLooping(character, "Pool_Level_Assets/CPR");
    // The CPR animation loops and so has no end to wait for; this wait sets how long she works on
    // him.
    co_await 4s;

    PlayOnce(guy, "Pool_Level/Whiteguy_alive");
    PlayLooping(character, MAIN_HAPPY_IDLE);
    MarkRightAndAdvance();
    HideBar();
    co_await AnimationOf(guy);

    TurnAround(guy);
    PlayLooping(guy, "Pool_Level/Whiteguy_felt_in_love");
    co_await 0.2s;

    Start(&Sublevel21::Scene3StartSequence);
  }

  Sequence ShockCor() {
    PlayOnce(character, "Pool_Level_Assets/Defibrillator");
    co_await 1s;

    PlayClip(Clips::Electricity);
    Hide(character);
    // Set before the renderer is shown, because an earlier run of this branch leaves the skeleton
    // picture on it.
    girlShockedRenderer->sprite = girlShockedElectric;
    Show(girlShockedRenderer);
    // Without a fade-out the shake keeps its strength for the full 2s. The waits that follow add
    // up to 2.1s, so it has just ended when the bar is hidden.
    tween::ShakePosition(girlShockedRenderer, 2s, {.strength = Vec3(0.3F), .vibrato = 30, .fadeOut = false}).Linear();
    co_await 0.1s;

    girlShockedRenderer->sprite = girlShockedSkeleton;
    co_await 1s;

    MarkWrong();
    co_await 1s;

    HideBar();
    StopClips();
    ShowContinue();
  }

  // Scene 3: smitten

  Sequence Scene3StartSequence() {
    Hide(smell, spray);
    TurnAround(guy);
    // Turned back within him, so that its text does not read backwards.
    guy->node->FindInChildren<SpeechBubble>()->node->localRotation = Vec3(0, 180, 0);
    PlayLooping(guy, "Pool_Level/felt_in_love");
    Say(guy, "Pool1_3_ORANGEGUY_1", 1.5s);
    PlayLooping(character, MAIN_AFRAID);
    co_await 1.5s;
    co_await Say(character, "Pool1_3_MAINGIRL_1", 2s);

    Offer({Picture(garlicSprite, &Sublevel21::GarlicCor), Picture(spraySprite, &Sublevel21::SprayCor)});
  }

  Sequence GarlicCor() {
    co_await PlayOnce(character, "Pool_Level_Assets/Eat_garlic");

    PlayLooping(character, "sc02/talking_idle");
    // Her 3s line covers the 2s in which the smell grows and the 1s of his disgust, so it ends as
    // he turns to go.
    Say(character, "Pool1_3_MAINGIRL_2", 3s);
    Show(smell);
    tween::Scale(smell, 1.5F, 2s).Linear();
    co_await 2s;

    PlayOnce(guy, "Pool_Level/Whiteguy_disgusted");
    co_await 1s;

    TurnBack(guy);
    PlayLooping(guy, "walk");
    // He covers 20 units in 2s, but the script waits for 1s of that, so he is still on his way
    // out, some 10 units along, when Success is called.
    tween::MoveX(guy, 20, 2s).Relative().Linear();
    MarkRight();
    co_await 1s;

    HideBar();
    Success();
  }

  Sequence SprayCor() {
    // PlayOnce hands back the length of the animation, and half of it is the moment the spray
    // comes out. A 2s animation would wait 1s here and the other 1s below.
    co_await (PlayOnce(character, "Pool_Level_Assets/Pepper_spray") / 2);

    PlayClip(Clips::Spray);
    Show(spray);
    co_await (AnimationOf(character) / 2);

    PlayLooping(character, "Pool_Level_Assets/Pepper_spray_hit_eyes");
    co_await 1s;

    co_await WrongThenContinue();
  }
};

REGISTER_COMPONENT(Sublevel21);

}  // namespace
}  // namespace penny
