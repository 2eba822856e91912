/*
 * Takes her and the old man through three dangers, each with a choice of two pictures. Walks link
 * the choices: CreepIn, Scene2 and Scene3 set her off, and the callback given to CreepTo starts
 * the next sequence on arrival. The carpet, the laser and the sparta picture lead forward; the
 * others end in a fail or a continue. The old man's walks have no callback, so his walk clip loops
 * until the sequence started by her arrival changes it.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// The house fire, second half: Penny wakes the old man, gets him over a hole in the floor, and makes a way out.
class Sublevel15 final : public SubLevel {
 public:
  // The first name is CreepIn, so the level opens with her walk. The other two open at the choice
  // itself, without the walk before it.
  Sublevel15() { NameScenes(&Sublevel15::CreepIn, &Sublevel15::Scene2StartSequence, &Sublevel15::Scene3StartSequence); }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> old_man{this, "old_man"};  // NOLINT(readability-identifier-naming)
  Ref<Skeleton> cat{this, "cat"};
  Ref<Node> laserDot{this, "laserDot"};
  Ref<Node> frontLayer{this, "frontLayer"};
  Ref<SpeechBubble> oldManSpeechBubble{this, "oldManSpeechBubble"};
  Ref<Node> girlScene2Position{this, "girlScene2Position"};
  Ref<Node> girlScene3Position{this, "girlScene3Position"};
  Ref<Node> oldScene3Position{this, "oldScene3Position"};
  Ref<Node> girlScene4Position{this, "girlScene4Position"};
  Ref<Node> oldScene4Position{this, "oldScene4Position"};
  Ref<Node> catScene4Position{this, "catScene4Position"};
  Ref<Node> catJumpPosition{this, "catJumpPosition"};
  Refs<Particles> scene2Smokes{this, "scene2Smokes"};
  Refs<Node> scene2Fires{this, "scene2Fires"};
  Refs<Node> scene2FailSmokes{this, "scene2FailSmokes"};
  Field<Art> maskSprite{this, "maskSprite"};
  Field<Art> carpetSprite{this, "carpetSprite"};
  Field<Art> laserSprite{this, "laserSprite"};
  Field<Art> hookSprite{this, "hookSprite"};
  Field<Art> gunSprite{this, "gunSprite"};
  Field<Art> spartaSprite{this, "spartaSprite"};
  Ref<Node> carpet{this, "carpet"};
  Ref<Node> cabin{this, "cabin"};
  Ref<Node> cabinAnimation{this, "cabinAnimation"};
  Ref<Node> cabinFallSmokeAnimation{this, "cabinFallSmokeAnimation"};
  Ref<Node> girlFallSmokeAnimation{this, "girlFallSmokeAnimation"};
  Ref<Node> windowNotBroken{this, "windowNotBroken"};
  Ref<Node> windowBroken{this, "windowBroken"};
  Ref<Node> windowHitSmokeAnimation{this, "windowHitSmokeAnimation"};

  // Nothing here is awaited: the level goes on through onArrival, which is called when the move
  // completes. A caller therefore has to make this its last step for her.
  void CreepTo(Place place, Seconds time, Sequence (Sublevel15::*onArrival)()) {
    PlayLooping(character, SCARED_WALK, 2);
    tween::Move(character->origin, place, time).Linear().OnComplete(Call(onArrival));
  }

  void ShuffleTo(Place place, Seconds time) {
    PlayLooping(old_man, "fire/walk");
    Glide(old_man, place, time);
  }

  // Scene 1: the old man has fainted

  void CreepIn() { CreepTo(girlScene2Position, 3s, &Sublevel15::Scene1StartSequence); }

  Sequence Scene1StartSequence() {
    PlayLooping(character, "Sc01/idle_afraid");
    co_await Say(character, "HouseFire1_3_MAINGIRL_1", 2s);

    Offer({Picture(maskSprite, &Sublevel15::MaskCor), Picture(carpetSprite, &Sublevel15::CarpetCor)});
  }

  Sequence MaskCor() {
    for (const auto& smoke : scene2FailSmokes) Show(smoke);
    PlayOnce(old_man, "fire/faintedtoidle");
    co_await 2s;

    Say(character, "HouseFire1_3_MAINGIRL_2", 2s);
    PlayOnce(character, "Fire/can'tbreath");
    co_await 1s;

    co_await WrongThenFail();
  }

  Sequence CarpetCor() {
    Show(carpet);
    for (const auto& smoke : scene2Smokes) {
      // Sped up as well as stopped, so particles already out run through the rest of their lives
      // five times as fast: one with 5 seconds left is gone in 1.
      smoke->simulationSpeed = 5;
      smoke->Stop();
    }
    for (const auto& fire : scene2Fires) {
      // Each fire needs at least one child, because front() on an empty container is undefined.
      SetOrder(*fire->Children().front(), Layer::Actors + 1);  // under the carpet
      tween::Scale(fire, 0, 2s);
    }
    co_await 2s;

    co_await PlayOnce(old_man, "fire/faintedtoidlewithoutmask");

    PlayLooping(old_man, "fire/idle");
    co_await 0.2s;

    MarkRightAndAdvance();
    HideBar();
    co_await 1.5s;

    PlayLooping(old_man, "fire/throwthehook");
    co_await Say(oldManSpeechBubble, "HouseFire1_4_BALDGUY_1", 2s);

    Scene2();
  }

  // Scene 2: the hole in the floor

  void Scene2() {
    TurnAround(old_man);
    // Given the same 3 seconds as her walk, so the two arrive together and Scene2StartSequence can
    // turn his walk into an idle without cutting it short.
    ShuffleTo(oldScene3Position, 3s);
    CreepTo(girlScene3Position, 3s, &Sublevel15::Scene2StartSequence);
  }

  Sequence Scene2StartSequence() {
    // Undoes HookCor, which leaves the smoke of her fall showing and her 30 units down; the
    // placing on the next line brings her back up.
    Hide(girlFallSmokeAnimation);
    PlaceAt(character, girlScene3Position);
    PlayLooping(character, "Sc01/idle_afraid");
    PlayLooping(old_man, "fire/idle");
    co_await Say(character, "HouseFire1_4_MAINGIRL_2", 2s);

    Offer({Picture(laserSprite, &Sublevel15::LaserCor), Picture(hookSprite, &Sublevel15::HookCor)});
  }

  Sequence LaserCor() {
    // HookCor lets go of the camera, so it is attached again here; otherwise it would stay behind
    // when she walks on to the window.
    Attach(MainCamera(), character);
    PlayLooping(character, "Fire/laser");
    co_await 2s;

    PlayOnce(cat, "jump");
    co_await 1s;

    // The jump has had its second, so the cat is moved to where its walk begins and gets a frame
    // there before the walk clip starts.
    PlaceAt(cat, catJumpPosition);
    co_await NextFrame{};

    PlayLooping(cat, "walk");
    // Not awaited: Scene3 begins 1.2 seconds later, with the cat still walking, so its own
    // callback has to switch it to the idle clip.
    tween::Move(cat, catScene4Position, 3s).Linear().OnComplete([this] { PlayLooping(cat, "idle1"); });
    Hide(cabin);
    Show(cabinAnimation);
    tween::MoveLocalY(cabinAnimation, 1, 0.2s).Linear();
    co_await 0.2s;

    Show(cabinFallSmokeAnimation);
    co_await 1s;

    MarkRightAndAdvance();
    HideBar();
    Hide(laserDot);
    Scene3();
  }

  Sequence HookCor() {
    // Done before she drops, so the view stays at the hole instead of falling 30 units with her.
    Detach(MainCamera());
    PlayOnce(character, "Fire/throwthehook");
    PlayClip(Clips::Woosh);
    co_await AnimationOf(character);

    PlayOnce(character, "Fire/throwthehook2");
    co_await 1s;

    PlayLooping(old_man, "fire/throwthehook");
    // Half a second into this 1 second fall the smoke appears, and the wait after that outlasts
    // the fall, so she is down before the verdict.
    tween::MoveY(character->origin, -30, 1s).Relative().Linear();
    co_await 0.5s;

    Show(girlFallSmokeAnimation);
    co_await 1s;

    co_await WrongThenContinue();
  }

  // Scene 3: the locked window

  void Scene3() {
    // Both walks take 4 seconds here, and her arrival again decides when his walk clip ends.
    ShuffleTo(oldScene4Position, 4s);
    CreepTo(girlScene4Position, 4s, &Sublevel15::Scene3StartSequence);
  }

  Sequence Scene3StartSequence() {
    PlayLooping(character, "Sc01/idle_afraid");
    PlayLooping(old_man, "fire/throwthehook");
    co_await Say(character, "HouseFire1_5_MAINGIRL_1", 2s);

    Offer({Picture(gunSprite, &Sublevel15::GunCor), Picture(spartaSprite, &Sublevel15::SpartaCor)});
  }

  Sequence GunCor() {
    Hide(frontLayer);
    PlayOnce(character, "Fire/gun");
    PlayClip(Clips::Toy);
    co_await AnimationOf(character);

    co_await 1s;

    co_await WrongThenContinue();
  }

  Sequence SpartaCor() {
    PlayOnce(character, "Fire/sparta_mask");
    // Holds the break back until 0.4 seconds into her clip. The shake, the sound and the change of
    // windows then follow with no wait between them, so they come together, and the next wait
    // lasts as long as the shake.
    co_await 0.4s;

    tween::ShakePosition(MainCamera(), 2s, {.strength = {0.1F, 0.1F, 0}, .vibrato = 5, .randomness = 10});
    PlayClip(Clips::WallBreak);
    Show(windowBroken);
    Hide(windowNotBroken);
    Show(windowHitSmokeAnimation);
    co_await 2s;

    co_await RightThenSuccess();
  }
};

REGISTER_COMPONENT(Sublevel15);

}  // namespace
}  // namespace penny
