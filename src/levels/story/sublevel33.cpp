/*
 * Runs a three-scene encounter as coroutines. A scene's starter sets the actors in place, gives
 * the heroine a line and offers two pictures, each tied to the coroutine that plays its outcome.
 * RadioCor and OilCor start the next scene themselves, PaintCor ends with Success, and the other
 * three end in a shared wrong-answer sequence. The starters of scenes 2 and 3 put the actors back
 * where the scene begins, so it can run again.
 */
#include "core/level/script.h"
#include "core/level/waves.h"

namespace penny {
namespace {

/// The mystery goes on: Frank the monster guards the path to the tower, and is hard to shake off.
class Sublevel33 final : public SubLevel {
 public:
  Sublevel33() {
    NameScenes(&Sublevel33::Scene1StartSequence, &Sublevel33::Scene2StartSequence, &Sublevel33::Scene3StartSequence);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> hank{this, "hank"};
  Ref<Node> girlScene1WalkPosition{this, "girlScene1WalkPosition"};
  Ref<Node> girlScene2WalkPosition{this, "girlScene2WalkPosition"};
  Ref<Node> girlScene3WalkPosition{this, "girlScene3WalkPosition"};
  Ref<Node> meatStartPosition{this, "meatStartPosition"};
  Ref<Node> oilThrowPosition{this, "oilThrowPosition"};
  Ref<Node> hankScene2Position{this, "hankScene2Position"};
  Ref<Node> radio{this, "radio"};
  Ref<Node> meat{this, "meat"};
  Ref<Node> oilBottle{this, "oilBottle"};
  Ref<Node> oil{this, "oil"};
  Field<Art> radioSprite{this, "radioSprite"};
  Field<Art> megaphoneSprite{this, "megaphoneSprite"};
  Field<Art> meatSprite{this, "meatSprite"};
  Field<Art> oilSprite{this, "oilSprite"};
  Field<Art> paintSprite{this, "paintSprite"};
  Field<Art> maskSprite{this, "maskSprite"};
  Ref<Node> radioWaves{this, "radioWaves"};
  Ref<Node> soundWaves{this, "soundWaves"};
  Ref<Node> hankImageBubble{this, "hankImageBubble"};
  Ref<Particles> appear{this, "appear"};
  // Both are filled at the end of OilCor, after Frank's awaited walk, and read by
  // Scene3StartSequence. Frank and the camera get there by relative moves, so no marker node holds
  // these places.
  Vec3 hankScene3Position{};
  Vec3 cameraScene3Position{};

  /// The heroine's place, this far on.
  Vec3 Ahead(float x, float y = 0) { return PositionOf(character) + Vec3(x, y, 0); }

  // Returns the time it was given, so a caller can await the walk or, like PaintCor, let it run
  // alongside. The distance is added to the current x: -3 over 2 seconds is 1.5 units a second to
  // the left. The walk loop plays on after the move, until another animation is set.
  Seconds FrankWalks(float distance, Seconds time) {
    PlayLooping(hank, "Myster Frank  Level/Walk");
    tween::MoveX(hank, distance, time).Relative().Linear();
    return time;
  }

  Sequence FrankAttacks() {
    PlayLooping(character, MAIN_AFRAID);
    co_await FrankWalks(-3, 2s);

    PlayLooping(hank, "Myster Frank  Level/Attack");
  }

  // Scene 1: he blocks the path

  Sequence Scene1StartSequence() {
    character->WalkTo(girlScene1WalkPosition, 2s, true);
    co_await 2s;

    PlayLooping(character, MAIN_AFRAID);
    // The line gets 30 seconds but isn't awaited: the pictures follow after one, and it stands
    // until RadioCor hushes it or MegaphoneCor speaks the next.
    Say(character, "Mystery2_1_MAINGIRL_1", 30s);
    co_await 1s;

    Offer({Picture(radioSprite, &Sublevel33::RadioCor), Picture(megaphoneSprite, &Sublevel33::MegaphoneCor)});
  }

  Sequence RadioCor() {
    Hush(character);
    tween::Jump(radio, radio, 0.2F, 1, 0.6s).Forever(Loop::Yoyo);
    tween::ScaleY(radio, 1.2F, 0.6s).Forever(Loop::Yoyo);
    appear->Play();
    co_await 0.1s;

    Show(radio);
    Start(&Sublevel33::AnimateRadioWaves);
    co_await 1s;

    co_await SayLiterally(hank, "?", 2s);

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    Say(character, "Mystery2_2_MAINGIRL_1", 3s);
    co_await PlayOnce(hank, "Myster Frank  Level/Idle_to_moonwalk");

    PlayLooping(hank, "Myster Frank  Level/Moonwalk_inplace");
    co_await 0.2s;

    MarkRightAndAdvance();
    HideBar();
    // Runs beside the sequence, hence the callback for his idle. Until Scene 2 starts, 1 + 0.1 + 1
    // + 3 = 5.1 seconds pass, so his 3-second slide is over before that scene places him.
    tween::MoveX(hank, PositionOf(hankScene2Position).x, 3s).Linear().OnComplete([this] {
      PlayLooping(hank, "Myster Frank  Level/Standing_idle");
    });
    co_await 1s;

    appear->Play();
    co_await 0.1s;

    Hide(radio);
    Hush(character);
    co_await 1s;

    co_await character->SneakTo(girlScene2WalkPosition, 3s);

    Start(&Sublevel33::Scene2StartSequence);
  }

  Sequence AnimateRadioWaves() {
    co_await SpreadWaves(*radioWaves);

    ResetWaves(*radioWaves);
    Start(&Sublevel33::AnimateRadioWaves);
  }

  Sequence MegaphoneCor() {
    Say(character, "Mystery2_1_MAINGIRL_2", 2s);
    PlayLooping(character, "Myster Frank Level/1_shouting");
    Start(&Sublevel33::AnimateSoundWaves);
    co_await 1s;

    co_await SayLiterally(hank, "?", 1s);

    co_await FrankAttacks();

    co_await WrongThenFail();
  }

  Sequence AnimateSoundWaves() { co_await SpreadWaves(*soundWaves); }

  // Scene 2: he blocks it again

  Sequence Scene2StartSequence() {
    PlayLooping(hank, "Myster Frank  Level/Standing_idle");
    // MeatCor ends with Frank three units off, the meat thrown and the bubble popped up, so all of
    // it is set back here. Scale 0 is what PopTo grows the bubble from.
    PlaceAt(hank, hankScene2Position);
    PlaceAt(meat, meatStartPosition);
    SetScale(hankImageBubble, 0);
    Hide(meat, hankImageBubble);
    PlayLooping(character, MAIN_AFRAID);
    Say(character, "Mystery2_2_MAINGIRL_2", 30s);
    co_await 1s;

    Offer({Picture(meatSprite, &Sublevel33::MeatCor), Picture(oilSprite, &Sublevel33::OilCor)});
  }

  Sequence MeatCor() {
    Hush(character);
    Detach(meat);
    // Lands three units left of Frank, and FrankAttacks then walks him by -3: from x = 20 he ends
    // at 17, where the meat fell.
    co_await character->Throw(meat, PositionOf(hank) - Vec3(3, 0, 0), 3, 1, 0.3s);

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await SayLiterally(hank, "?", 2s);

    Show(hankImageBubble);
    PopTo(hankImageBubble, 1);
    co_await FrankAttacks();

    co_await WrongThenContinue();
  }

  Sequence OilCor() {
    Hush(character);
    Detach(oilBottle);
    co_await character->Throw(oilBottle, oilThrowPosition, 3, 1, 0.3s);

    PlayLooping(character, MAIN_AFRAID);
    tween::Scale(oil, 1, 1s).Linear();
    co_await SayLiterally(hank, "?", 1s);

    co_await FrankWalks(-1, 0.5s);

    PlayOnce(hank, "Myster Frank  Level/Slip_falldown");
    MarkRightAndAdvance();
    HideBar();
    co_await 1s;

    Detach(MainCamera());
    // The camera's 3 seconds equal the heroine's three legs, 0.5 + 2 + 0.5. Each Ahead is worked
    // out when its line is reached, so the second leg counts its 15 units from the end of the
    // first.
    tween::MoveX(MainCamera(), 12, 3s).Relative().Linear();
    co_await character->SneakTo(Ahead(2, -1), 0.5s);
    co_await character->SneakTo(Ahead(15), 2s);
    co_await character->SneakTo(girlScene3WalkPosition, 0.5s);

    PlayLooping(character, MAIN_AFRAID);
    TurnAround(character);
    TurnBack(hank);
    PlayLooping(hank, "Myster Frank  Level/Standing_idle");
    co_await 1s;

    co_await FrankWalks(4, 2s);

    hankScene3Position = PositionOf(hank);
    cameraScene3Position = PositionOf(MainCamera());
    Start(&Sublevel33::Scene3StartSequence);
  }

  // Scene 3: he follows her

  Sequence Scene3StartSequence() {
    // DressUp leaves the camera attached to the heroine. It has to come off before she is put
    // back, or placing her would drag it away from its stored position.
    Detach(MainCamera());
    co_await NextFrame{};

    PlaceAt(MainCamera(), cameraScene3Position);
    TurnAround(character);
    PlaceAt(character, girlScene3WalkPosition);
    PlayLooping(character, MAIN_AFRAID);
    PlaceAt(hank, hankScene3Position);
    PlayLooping(hank, "Myster Frank  Level/Standing_idle");
    co_await SayLiterally(hank, ":(", 1s);

    Say(character, "Mystery2_3_MAINGIRL_1", 30s);
    co_await 1s;

    Offer({Picture(paintSprite, &Sublevel33::PaintCor), Picture(maskSprite, &Sublevel33::MaskCor)});
  }

  /// She puts on a disguise, and turns to go.
  Sequence DressUp(const char* animation) {
    Hush(character);
    co_await PlayOnce(character, animation);

    co_await SayLiterally(hank, "?", 1s);

    TurnBack(character);
    Attach(MainCamera(), character);
  }

  Sequence PaintCor() {
    co_await DressUp("Myster Frank Level/3_paint");

    PlayLooping(character, "Myster Frank Level/3_zombie_walk");
    // She covers 10 units in 4 seconds and Frank 3 in 10, so he falls behind. Neither is awaited;
    // the pauses of 0.2 and 3.8 seconds add up to her walk, so the next Ahead(10) counts from
    // where it ended.
    character->WalkTo(Ahead(10), 4s, true);
    FrankWalks(3, 10s);
    co_await 0.2s;

    Say(hank, "Mystery2_3_FRANK_1", 2s);
    MarkRight();
    HideBar();
    co_await 3.8s;

    Detach(MainCamera());
    PlaceAt(appear, character);
    appear->Play();
    character->SneakTo(Ahead(10), 3s);
    co_await 1s;

    Success();
  }

  Sequence MaskCor() {
    co_await DressUp("Myster Frank Level/3_Wear_mask");

    PlayLooping(character, "Myster Frank Level/3_Walkwithmask");
    character->WalkTo(Ahead(10), 3s, true);
    PlayLooping(hank, "Myster Frank  Level/Walkwitheyesheart");
    // Moved directly, since FrankWalks would replace the animation just set. He makes 17 units
    // while she makes 10, closing in by 7.
    tween::MoveX(hank, 17, 3s).Relative().Linear();
    co_await 3s;

    co_await WrongThenContinue();
  }
};

REGISTER_COMPONENT(Sublevel33);

}  // namespace
}  // namespace penny
