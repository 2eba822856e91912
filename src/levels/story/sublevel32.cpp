/*
 * Leads her through three night scenes, each a start coroutine that ends in Offer and outcome
 * coroutines that decide how it goes on. Right picks in the first two scenes have her sneak to the
 * next mark before the next scene starts; LightningCor wins the last. The bat outcomes share
 * ScatterBats, which takes the bats' second move as a function, so the same retreat can end in
 * flight or in an attack. Scene 3 sets the bear and honeycomb back at its start, because HoneyCor
 * changes both.
 */
#include "core/level/script.h"
#include "core/level/waves.h"

namespace penny {
namespace {

/// The mystery begins: she wakes in the woods at night, and has to get past bats, hunger and a bear.
class Sublevel32 final : public SubLevel {
 public:
  Sublevel32() {
    NameScenes(&Sublevel32::Scene1StartSequence, &Sublevel32::Scene2StartSequence, &Sublevel32::Scene3StartSequence);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> dark{this, "dark"};
  Ref<Skeleton> bear{this, "bear"};
  Ref<Node> bats{this, "bats"};
  Ref<Node> batsFlyPosition{this, "batsFlyPosition"};
  Ref<Node> bearStartPosition{this, "bearStartPosition"};
  Ref<Node> honeyCombStartPosition{this, "honeyCombStartPosition"};
  Ref<Node> waves{this, "waves"};
  Ref<Node> honeyComb{this, "honeyComb"};
  Field<Art> torchSprite{this, "torchSprite"};
  Field<Art> garlicSprite{this, "garlicSprite"};
  Field<Art> megaphoneSprite{this, "megaphoneSprite"};
  Field<Art> berrySprite{this, "berrySprite"};
  Field<Art> mushSprite{this, "mushSprite"};
  Field<Art> lightningSprite{this, "lightningSprite"};
  Field<Art> honeySprite{this, "honeySprite"};
  Ref<Node> girlScene2WalkPosition{this, "girlScene2WalkPosition"};
  Ref<Node> girlScene3WalkPosition{this, "girlScene3WalkPosition"};
  Ref<Sprite> thunderRenderer{this, "thunderRenderer"};
  Ref<Node> thunderclap{this, "thunderclap"};
  Ref<Particles> rain{this, "rain"};

  // Scene 1: the bats

  Sequence Scene1StartSequence() {
    co_await PlayOnce(character, "Mystery Level/Level 1/2_wakeup");

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await Say(character, "Mystery1_1_MAINGIRL_1", 2s);

    // Stretches the height until it equals the width: with an x scale of 0.8, y also ends at 0.8,
    // after a slight overshoot from the easing.
    tween::ScaleY(dark, dark->node->localScale.x, 0.2s).Eased(Ease::OutBack);
    PlayLooping(character, MAIN_AFRAID);
    co_await 0.8s;

    co_await SayLiterally(dark, "!", 1s);

    TurnBack(dark);
    PlayLooping(dark, "mystery/1_run");
    tween::MoveX(dark, 20, 2s).Relative().Linear().OnComplete([this] { Hide(dark); });
    co_await 1s;

    Say(character, "Mystery1_1_MAINGIRL_2", 2s);
    co_await 1s;

    for (const auto& bat : bats->Children()) {
      // Bats and marks are paired by their order under their parents: the third bat, index 2,
      // flies to the third mark. There must be at least as many marks as bats, since at() rejects
      // an index past the end.
      Glide(*bat, *batsFlyPosition->Children().at(static_cast<size_t>(bat->SiblingIndex())), 2s);
    }
    co_await 1s;

    Say(character, "Mystery1_1_MAINGIRL_3", 2s);
    co_await 1s;

    Offer({Picture(torchSprite, &Sublevel32::TorchCor), Picture(garlicSprite, &Sublevel32::GarlicCor),
           ForVideo(megaphoneSprite, &Sublevel32::MegaphoneCor)});
  }

  /// Each bat backs away from the heroine, and then does what `next` says.
  void ScatterBats(void (*next)(Node& bat, Vec3 away)) {
    for (const auto& child : bats->Children()) {
      const Vec3 offset = child->Position() - PositionOf(character);
      // A bat 3 right of her and 4 above has a distance of 5, so away is (0.6, 0.8) and it
      // retreats by (1.2, 1.6). A bat exactly on her position keeps a zero vector, which avoids a
      // division by zero, and stays put.
      const Vec3 away = offset == Vec3(0) ? offset : offset / Length(offset);
      // The callback holds a plain pointer to the bat, so the bat must live until the tween ends.
      // As next is a plain function pointer, the follow-up moves are static and get all they need
      // as arguments.
      tween::Move(*child, away * 2.F, 1s).Relative().OnComplete([next, bat = child.get(), away] { next(*bat, away); });
    }
  }

  static void FlyOff(Node& bat, Vec3 /*away*/) {
    TurnAround(bat);
    tween::MoveX(bat, 20, 4s).Relative();
    tween::Scale(bat, 0, 4s).Linear();
  }

  // Five units back after two away brings a bat three units closer than it began: from 5 units off
  // it goes to 7 and then to 2.
  static void SwoopBack(Node& bat, Vec3 away) { tween::Move(bat, away * -5.F, 4s).Relative().Delay(0.5s); }

  Sequence TorchCor() {
    PlayLooping(character, "Mystery Level/Level 1/1_pointthelight");
    co_await SeeOffBats();
  }

  Sequence MegaphoneCor() {
    Say(character, "Mystery1_1_MAINGIRL_4", 2s);
    PlayLooping(character, "Myster Frank Level/1_shouting");
    // Started on its own, not awaited, so the waves are still free to spread while the bats
    // scatter 0.6s later.
    Start(&Sublevel32::AnimateWaves);
    co_await 0.6s;

    co_await SeeOffBats();
  }

  Sequence AnimateWaves() { co_await SpreadWaves(*waves); }

  Sequence SeeOffBats() {
    ScatterBats(FlyOff);
    // Covers the 1s retreat and the first 0.2s of FlyOff, so the bats are already leaving when her
    // pose changes.
    co_await 1.2s;

    PlayLooping(character, MAIN_AFRAID);
    co_await 1s;

    MarkRightAndAdvance();
    HideBar();
    co_await character->SneakTo(girlScene2WalkPosition, 2s);

    Start(&Sublevel32::Scene2StartSequence);
  }

  Sequence GarlicCor() {
    PlayLooping(character, "Mystery Level/Level 1/1_idle_garlic");
    co_await 1s;

    PlayOnce(character, "Mystery Level/Level 1/1_eat_garlic");
    ScatterBats(SwoopBack);
    MarkWrong();
    HideBar();
    // The clip started above is still her current one, so this waits for its length while the bats
    // turn back on her.
    co_await AnimationOf(character);

    PlayLooping(character, MAIN_AFRAID);
    co_await 1s;

    Fail();
  }

  // Scene 2: supper

  Sequence Scene2StartSequence() {
    PlayLooping(character, MAIN_AFRAID);
    Say(character, "Mystery1_2_MAINGIRL_1", 30s);
    co_await 1s;

    Offer({Picture(berrySprite, &Sublevel32::BerryCor), Picture(mushSprite, &Sublevel32::MushCor)});
  }

  Sequence MushCor() {
    Hush(character);
    co_await PlayOnce(character, "Mystery Level/Level 1/2_eat_mushroom");

    PlayLooping(character, "Mystery Level/Level 1/2_dizzy_idle");
    co_await 2s;

    MarkRightAndAdvance();
    HideBar();
    co_await character->SneakTo(girlScene3WalkPosition, 2s);

    Start(&Sublevel32::Scene3StartSequence);
  }

  Sequence BerryCor() {
    Hush(character);
    co_await PlayOnce(character, "Mystery Level/Level 1/2_eat_berries");

    PlayOnce(character, "Mystery Level/Level 1/2_convereted purple");
    co_await 1.5s;

    co_await WrongThenContinue();
  }

  // Scene 3: the bear

  Sequence Scene3StartSequence() {
    PlayLooping(bear, "mystery/3_idle");
    // Hidden before it is moved, so its return to the start is not seen. The bear's outfit and
    // place are reset for the same reason: HoneyCor leaves it smeared and closer to her.
    Hide(honeyComb);
    PlaceAt(honeyComb, honeyCombStartPosition);
    Wear(bear, "Bear_rig");
    PlaceAt(bear, bearStartPosition);
    Say(character, "Mystery1_3_MAINGIRL_1", 30s);
    PlayLooping(character, MAIN_AFRAID);
    co_await 1s;

    Offer({Picture(lightningSprite, &Sublevel32::LightningCor), Picture(honeySprite, &Sublevel32::HoneyCor)});
  }

  Sequence LightningCor() {
    Hush(character);
    Show(thunderRenderer, thunderclap);
    tween::Fade(thunderRenderer, 0.7F, 0.2s);
    co_await 0.5s;

    tween::Fade(thunderRenderer, 0, 0.2s).Linear();
    co_await 0.2s;

    Hide(thunderRenderer);
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    rain->Play();
    co_await 2s;

    rain->Stop();
    PlayOnce(bear, "mystery/3_one step", 0.5F);
    // The clip plays at half speed and so lasts twice its length. A clip of 1.5s gives a step of
    // 3s; the line lasts as long, and the move ends 0.15s earlier, at 2.85s.
    const Seconds step = AnimationOf(bear) * 2;
    PlayLooping(character, MAIN_AFRAID);
    Say(bear, "Mystery1_3_BEAR_1", step);
    tween::MoveX(bear, -3, step - 0.15s).Relative().Linear();
    co_await step;

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    Say(character, "Mystery1_3_MAINGIRL_2", 1s);
    MarkRight();
    HideBar();
    co_await 1s;

    // Freed so that the camera stays behind while she sneaks 20 units off to the right. That walk
    // is not awaited, and success comes 2s later.
    Detach(MainCamera());
    character->SneakTo(PositionOf(girlScene3WalkPosition) + Vec3(20, 0, 0), 3s);
    co_await 2s;

    Success();
  }

  Sequence HoneyCor() {
    Hush(character);
    Detach(honeyComb);
    // The first flight ends 3 left of the bear and 4 above it, and the jump below drops the
    // honeycomb onto the bear. The bear changes its look between the two.
    co_await character->Throw(honeyComb, PositionOf(bear) + Vec3(-3, 4, 0), 4, 1, 0.5s);

    Wear(bear, "Bear_Honey");
    tween::Jump(honeyComb, bear, 2, 1, 0.5s);
    co_await 0.5s;

    PlayLooping(character, MAIN_AFRAID);
    PlayLooping(bear, "mystery/3_walk", 0.5F);
    tween::MoveX(bear, -3, 1s).Relative().Linear();
    co_await 1s;

    PlayLooping(bear, "mystery/3_attack");
    co_await 1.5s;

    co_await WrongThenContinue();
  }
};

REGISTER_COMPONENT(Sublevel32);

}  // namespace
}  // namespace penny
