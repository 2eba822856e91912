/*
 * Plays three scenes as coroutines: a starter sets the stage and offers two pictures, and the
 * chosen coroutine acts out the result. SpringCor and RedDrinkCor lead on to the next scene,
 * HandCor finishes with Success, and WoodCor, BlueDrinkCor and ButtonCor are the wrong answers.
 * Outcomes change the draw order of cageFront, the trap and topLayer, so the starters of scenes 2
 * and 3 reset what they rely on.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// The mystery ends under the tower: over the lava, through the cage and into the portal home.
class Sublevel34 final : public SubLevel {
 public:
  Sublevel34() {
    NameScenes(&Sublevel34::Scene1StartSequence, &Sublevel34::Scene2StartSequence, &Sublevel34::Scene3StartSequence);
  }

 private:
  // Draw orders for cageFront: 9 while she stands outside the cage, 11 when she goes through or
  // into it and the bars must cover her.
  static constexpr int kBehindHeroine = 9;
  static constexpr int kBeforeHeroine = 11;

  Ref<Character> character{this, "character"};
  Ref<Skeleton> dog{this, "dog"};
  Ref<Node> girlJumpOverPosition{this, "girlJumpOverPosition"};
  Ref<Node> girlScene1WalkPosition{this, "girlScene1WalkPosition"};
  Ref<Node> girlScene2WalkPosition{this, "girlScene2WalkPosition"};
  Ref<Node> girlScene3WalkPosition{this, "girlScene3WalkPosition"};
  Ref<Node> girlCagePosition{this, "girlCagePosition"};
  Ref<Node> girlPortalHandPosition{this, "girlPortalHandPosition"};
  Ref<Node> girlButtonPushPosition{this, "girlButtonPushPosition"};
  Ref<Node> portalWP1{this, "portalWP1"};
  Ref<Node> portalWP2{this, "portalWP2"};
  Ref<Node> portalWP3{this, "portalWP3"};
  Field<Art> woodSprite{this, "woodSprite"};
  Field<Art> springSprite{this, "springSprite"};
  Field<Art> redDrinkSprite{this, "redDrinkSprite"};
  Field<Art> blueDrinkSprite{this, "blueDrinkSprite"};
  Field<Art> handShapeSprite{this, "handShapeSprite"};
  Field<Art> buttonSprite{this, "buttonSprite"};
  Ref<Sprite> wood{this, "wood"};
  Ref<Node> fire{this, "fire"};
  Ref<Sprite> cageFront{this, "cageFront"};
  Ref<Sprite> trap{this, "trap"};
  Field<Art> cageDamaged{this, "cageDamaged"};
  Field<Art> trapOpen{this, "trapOpen"};
  Field<Art> trapClosed{this, "trapClosed"};
  Ref<Particles> appear{this, "appear"};
  Ref<Node> portalLight{this, "portalLight"};
  Ref<Node> topLayer{this, "topLayer"};

  // Moves the emitter to her first, as nothing here attaches it to her. Where appear is played
  // directly, as late in RedDrinkCor, the puff comes at the place last set.
  void PuffAtHeroine(float height = 0) {
    PlaceAt(appear, PositionOf(character) + Vec3(0, height, 0));
    appear->Play();
  }

  // Scene 1: the lava

  Sequence Scene1StartSequence() {
    character->WalkTo(girlScene1WalkPosition, 1.5s, true);
    co_await 1.5s;

    PlayLooping(character, MAIN_AFRAID);
    Say(character, "Mystery3_1_MAINGIRL_1", 2s);
    co_await 1s;

    Offer({Picture(springSprite, &Sublevel34::SpringCor), Picture(woodSprite, &Sublevel34::WoodCor)});
  }

  Sequence SpringCor() {
    Hush(character);
    PuffAtHeroine();
    PlayLooping(character, "Mystery Level/Level 3/1_idlewithspring");
    co_await 0.5s;

    PlayOnce(character, "Mystery Level/Level 3/1_jumpover_all");
    co_await 0.3s;

    // The glide starts 0.3 seconds into the jump animation and takes 0.8 of the 0.9 seconds
    // awaited, so she has landed before the spring idle returns.
    Glide(character, girlJumpOverPosition, 0.8s);
    co_await 0.9s;

    PlayLooping(character, "Mystery Level/Level 3/1_idlewithspring");
    MarkRightAndAdvance();
    HideBar();
    co_await 0.5s;

    PuffAtHeroine();
    co_await character->SneakTo(girlScene2WalkPosition, 1.5s);

    Start(&Sublevel34::Scene2StartSequence);
  }

  Sequence WoodCor() {
    Hush(character);
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    appear->Play();
    co_await 0.1s;

    Show(wood);
    co_await 1s;

    PlayLooping(character, MAIN_AFRAID);
    Show(fire);
    tween::Scale(fire, 1, 0.2s);
    // Darkening takes 5 seconds but isn't awaited: WrongThenFail begins after 2, with the wood
    // still on its way to black.
    tween::Tint(wood, Color{0, 0, 0, 1}, 5s);
    co_await 2s;

    co_await WrongThenFail();
  }

  // Scene 2: the cage

  Sequence Scene2StartSequence() {
    // BlueDrinkCor leaves her inside the cage with the bars in front of her; both are reset for
    // another try.
    PlaceAt(character, girlScene2WalkPosition);
    SetOrder(cageFront, kBehindHeroine);
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    Say(character, "Mystery3_2_MAINGIRL_1", 2s);
    co_await 1s;

    Offer({Picture(redDrinkSprite, &Sublevel34::RedDrinkCor), Picture(blueDrinkSprite, &Sublevel34::BlueDrinkCor)});
  }

  Sequence RedDrinkCor() {
    // Comes off before she grows to 1.2, which an attached camera would share, and before it is
    // shaken on its own.
    Detach(MainCamera());
    PlayLooping(character, "Mystery Level/Level 3/2_drink_red");
    co_await 1s;

    PuffAtHeroine(2);
    SetScale(character, 1.2F);
    Wear(character, "Normal");
    PlayLooping(character, "Mystery Level/Level 3/2_strong_idle");
    co_await 1s;

    PlayOnce(character, "Mystery Level/Level 3/2_open_the_gate");
    co_await 0.4s;

    cageFront->sprite = cageDamaged;
    // The shake's 2 seconds are over by the time the camera is attached again, 0.4 + 2 = 2.4
    // seconds later.
    tween::ShakePosition(MainCamera(), 2s, {.strength = {0.1F, 0.1F, 0}, .vibrato = 5, .randomness = 10});
    co_await 0.4s;

    PlayLooping(character, "Mystery Level/Level 3/2_strong_idle");
    tween::MoveX(dog, -20, 3s).Relative().Linear();
    PlayLooping(dog, "Mystery/Level 3/2_runaway");
    MarkRightAndAdvance();
    HideBar();
    co_await 2s;

    appear->Play();
    // Her scale is back to 1 before the camera hangs on her again, and the bars move to the front
    // before she sneaks through. ResetSkin ends the look set by Wear.
    SetScale(character, 1);
    SetOrder(cageFront, kBeforeHeroine);
    Attach(MainCamera(), character);
    character->ResetSkin();
    co_await character->SneakTo(girlScene3WalkPosition, 3s);

    Start(&Sublevel34::Scene3StartSequence);
  }

  Sequence BlueDrinkCor() {
    PlayLooping(character, "Mystery Level/Level 3/2_drink_blue");
    co_await 1s;

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await 0.6s;

    Detach(MainCamera());
    // The size change is made on origin, so her own scale, which RedDrinkCor sets, is left alone.
    // She shrinks to 0.4, slips in, and grows back to 1 only when the bars are in front of her.
    tween::Scale(character->origin, 0.4F, 0.6s).Linear();
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 1s;

    co_await character->SneakTo(girlCagePosition, 2s);

    SetOrder(cageFront, kBeforeHeroine);
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    tween::Scale(character->origin, 1, 0.6s).Linear();
    co_await 0.6s;

    PlayLooping(character, MAIN_AFRAID);
    co_await WrongThenContinue();
  }

  // Scene 3: the portal

  Sequence Scene3StartSequence() {
    character->StopWalking();  // on a replay she may still be falling
    co_await NextFrame{};

    // Undoes ButtonCor, which leaves topLayer shown and the trap open.
    Hide(topLayer);
    PlaceAt(character, girlScene3WalkPosition);
    trap->sprite = trapClosed;
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    // Awaited, so the second line doesn't cut it short. That one has 30 seconds and isn't awaited,
    // so the pictures come up while it still stands.
    co_await Say(character, "Mystery3_3_MAINGIRL_1", 1.5s);

    Say(character, "Mystery3_3_MAINGIRL_2", 30s);
    Offer({Picture(handShapeSprite, &Sublevel34::HandCor), Picture(buttonSprite, &Sublevel34::ButtonCor)});
  }

  Sequence HandCor() {
    Say(character, "Mystery3_3_MAINGIRL_4", 2s);
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await 1s;

    Detach(MainCamera());
    co_await character->SneakTo(girlPortalHandPosition, 1s);

    Hush(character);
    co_await PlayOnce(character, "Mystery Level/Level 3/3_put_the_hand");

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    Show(portalLight);
    PlayLooping(character, MAIN_HAPPY_IDLE);
    MarkRight();
    HideBar();
    co_await 2s;

    co_await character->SneakTo(portalWP1, 1s);
    co_await character->SneakTo(portalWP2, 1s);
    co_await character->SneakTo(portalWP3, 1s);

    PlayLooping(character, MAIN_AFRAID);
    // Once attached to the light she shrinks with it as its scale goes to 0.
    Attach(character, portalLight);
    tween::Scale(portalLight, 0, 0.4s);
    co_await 0.4s;

    Success();
  }

  Sequence ButtonCor() {
    PlayLooping(character, MAIN_HAPPY_IDLE);
    Say(character, "Mystery3_3_MAINGIRL_3", 2s);
    co_await 1s;

    Detach(MainCamera());
    co_await character->SneakTo(girlButtonPushPosition, 1s);

    Hush(character);
    co_await PlayOnce(character, "Mystery Level/Level 3/3_press_the_button");

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await 0.6s;

    trap->sprite = trapOpen;
    PlayLooping(character, MAIN_AFRAID);
    // The parts of the wrong answer are called one by one, so the fall can begin between the mark
    // and the continue prompt.
    MarkWrong();
    HideBar();
    co_await 0.4s;

    PlayLooping(character, "Mystery Level/Level 3/3_falldown");
    Show(topLayer);
    // Falls at 40 units a second. ShowContinue comes after one second, with 40 of the 80 units
    // still to go, which is why Scene3StartSequence first stops her.
    tween::MoveY(character->origin, -80, 2s).Relative().Linear();
    co_await 1s;

    ShowContinue();
  }
};

REGISTER_COMPONENT(Sublevel34);

}  // namespace
}  // namespace penny
