/*
 * Runs three scenes of choices, each opened by a start sequence that sets the stage and offers two
 * pictures. A right answer leads into the next scene, or to success from the last; a wrong one
 * ends in WrongThenFail in the first scene and in WrongThenContinue in the later two. Tweens and
 * animations are mostly set going without waiting, and the co_await lines decide when the next
 * step comes. TurnKids and KidsPlay keep the two kids acting as a pair.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// Two kids play pranks on Penny outside her house, and she turns the tables until their parents come for them.
class Sublevel28 final : public SubLevel {
 public:
  Sublevel28() {
    NameScenes(&Sublevel28::Scene1StartSequence, &Sublevel28::Scene2StartSequence, &Sublevel28::Scene3StartSequence);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Node> girlOrigin{this, "girlOrigin"};
  Ref<Skeleton> cop{this, "cop"};
  Ref<Skeleton> kid1{this, "kid1"};
  Ref<Skeleton> kid2{this, "kid2"};
  Ref<Skeleton> dad{this, "dad"};
  Ref<Skeleton> mom{this, "mom"};
  Field<Art> pepperSprite{this, "pepperSprite"};
  Field<Art> rockSprite{this, "rockSprite"};
  Field<Art> waterGunSprite{this, "waterGunSprite"};
  Field<Art> lightSprite{this, "lightSprite"};
  Field<Art> candySprite{this, "candySprite"};
  Field<Art> callSprite{this, "callSprite"};
  Ref<Node> rock{this, "rock"};
  Ref<Node> rockThrowPosition{this, "rockThrowPosition"};
  Ref<Node> camCopPosition{this, "camCopPosition"};
  Ref<Node> copWalkPosition{this, "copWalkPosition"};
  Ref<Node> momWalkPosition{this, "momWalkPosition"};
  Ref<Node> dadWalkPosition{this, "dadWalkPosition"};
  Ref<Node> spray{this, "spray"};
  Ref<Node> windowBreak{this, "windowBreak"};
  Ref<Node> trap{this, "trap"};

  /// Turns both kids the same way: towards the street at (0, 180, 0), back again at (0, 0, 0).
  void TurnKids(float yaw) const {
    // These are absolute rotations, not turns added to the last one, so a scene may repeat
    // TurnKids(0) without knowing how the kids stood.
    SetRotation(kid1, {0, yaw, 0});
    SetRotation(kid2, {0, yaw, 0});
  }
  void KidsPlay(const char* animation) const {
    PlayLooping(kid1, animation);
    PlayLooping(kid2, animation);
  }

  // Scene 1: the kids

  Sequence Scene1StartSequence() {
    Say(character, "KidsPrank_1_MAINGIRL_1", 2s);
    co_await 1s;

    Offer({Picture(pepperSprite, &Sublevel28::PepperCor), Picture(rockSprite, &Sublevel28::RockCor)});
  }

  Sequence PepperCor() {
    PlayOnce(character, "Kids Prank Level/1_holdinganduseSpray");
    co_await 0.2s;

    Show(spray);
    SetRotation(kid1, {0, 180, 0});
    PlayOnce(kid1, "Kids Prank Level/1_openumbrella");
    PlayOnce(kid2, "Kids Prank Level/1_openumbrella");
    co_await 0.6s;

    PlayOnce(character, "Kids Prank Level/1_screaming");
    co_await WrongThenFail();
  }

  Sequence RockCor() {
    // Noted before the camera leaves for the officer, as the way back needs the spot it started
    // from.
    const Vec3 cameraPosition = PositionOf(MainCamera());
    // The throw is awaited, so the window breaks and the rock vanishes only once it has landed.
    co_await character->Throw(rock, rockThrowPosition, 2, 1, 0.3s);

    Show(windowBreak);
    Hide(rock);
    co_await 1s;

    Show(cop);
    tween::Move(MainCamera(), camCopPosition, 0.8s);
    co_await 0.8s;

    Say(cop, "KidsPrank_1_POLICE_2", 2s);
    TurnKids(0);
    KidsPlay("Kids Prank Level/2_cry");
    co_await 2s;

    tween::Move(MainCamera(), cameraPosition, 1s);
    PlayLooping(character, MAIN_HAPPY_IDLE);
    MarkRightAndAdvance();
    HideBar();
    co_await 1s;

    TurnKids(180);
    KidsPlay("Kids Prank Level/1_walk");
    // Both moves and the wait last 2s, so the kids turn back and cry again only when their walk of
    // 5 units has ended.
    tween::MoveX(kid1, -5, 2s).Relative().Linear();
    tween::MoveX(kid2, -5, 2s).Relative().Linear();
    co_await 2s;

    TurnKids(0);
    KidsPlay("Kids Prank Level/2_cry");
    PlayLooping(cop, "Kids Prank Level/1_walkangry");
    co_await Glide(cop, copWalkPosition, 2s);

    Start(&Sublevel28::Scene2StartSequence);
  }

  // Scene 2: the trap

  Sequence Scene2StartSequence() {
    // Shown and put in place again here, as WaterGunCor hides the trap and walks the officer 2
    // units off copWalkPosition. After RockCor he has just glided to that spot, so PlaceAt leaves
    // him where he is.
    Show(trap);
    KidsPlay("Kids Prank Level/2_cry");
    TurnKids(0);
    PlaceAt(cop, copWalkPosition);
    PlayLooping(cop, "Kids Prank Level/1_angryandshouting");
    PlayLooping(character, MAIN_AFRAID);
    Say(character, "KidsPrank_2_MAINGIRL_1", 2s);
    co_await 1s;

    Offer({Picture(waterGunSprite, &Sublevel28::WaterGunCor), Picture(lightSprite, &Sublevel28::LightCor)});
  }

  Sequence WaterGunCor() {
    co_await Puzzled("Kids Prank Level/2_watergun");

    Say(cop, "KidsPrank_2_POLICE_2", 1s);
    PlayLooping(cop, "Kids Prank Level/1_walkangry");
    tween::MoveX(cop, -2, 1s).Relative().Linear();
    co_await 1s;

    // The trap goes in the same step as the officer's trapped animation begins, when his 1s walk
    // of 2 units has ended.
    Hide(trap);
    PlayLooping(cop, "Kids Prank Level/2.legintrap");
    KidsPlay("Kids Prank Level/2_happy");
    PlayLooping(character, MAIN_AFRAID);
    co_await 0.4s;
    co_await Say(cop, "KidsPrank_2_POLICE_3", 2s);

    co_await WrongThenContinue();
  }

  Sequence LightCor() {
    co_await Puzzled("Kids Prank Level/2_holdingfashlight");

    PlayLooping(cop, "Kids Prank Level/1_angryandshouting");
    Say(cop, "KidsPrank_2_POLICE_4", 2s);
    PlayLooping(kid1, "Kids Prank Level/2_scare_kid1");
    PlayLooping(kid2, "Kids Prank Level/2_scare_kid2");
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 2s;

    co_await RightThenNextScene();
  }

  /// Penny acts, and the officer stops shouting to wonder what she is up to for as long as she takes.
  Seconds Puzzled(const char* act) const {
    // Nothing here waits: all of it starts at the call, and the caller pauses by using co_await on
    // the returned length. An act of 1.8s thus gives a question mark of 1.8s and a pause of 1.8s.
    // The officer is left idling, so the caller has to give him his next animation.
    const Seconds length = PlayOnce(character, act);
    PlayLooping(cop, "idle");
    SayLiterally(cop, "?", length);
    return length;
  }

  // Scene 3: the sulk

  Sequence Scene3StartSequence() {
    PlayOnce(character, "Kids Prank Level/3_sad");
    Say(character, "KidsPrank_3_MAINGIRL_1", 2s);
    co_await 1s;

    Offer({Picture(callSprite, &Sublevel28::CallCor), Picture(candySprite, &Sublevel28::CandyCor)});
  }

  Sequence CandyCor() {
    Say(character, "KidsPrank_3_MAINGIRL_2", 2s);
    PlayOnce(character, "Kids Prank Level/3_givecandy");
    TurnKids(180);
    KidsPlay("Kids Prank Level/2_happy");
    co_await 2s;

    PlayLooping(character, MAIN_AFRAID);
    TurnKids(0);
    KidsPlay("Kids Prank Level/2_cry");
    co_await Say(cop, "KidsPrank_3_POLICE_3", 1.5s);

    // Only 1s of this 2s line is waited for, so WrongThenContinue begins while he is still
    // speaking.
    Say(cop, "KidsPrank_3_POLICE_4", 2s);
    co_await 1s;

    co_await WrongThenContinue();
  }

  Sequence CallCor() {
    co_await PlayOnce(character, "Kids Prank Level/3_call");

    Glide(mom, momWalkPosition, 2s);
    Glide(dad, dadWalkPosition, 2s);
    SetRotation(girlOrigin, {0, 180, 0});
    PlayLooping(character, MAIN_HAPPY_IDLE);
    TurnKids(180);
    KidsPlay("Kids Prank Level/2_happy");
    // The camera's move matches the parents' 2s walk, so one wait covers all three, and the
    // scolding starts once they have arrived.
    tween::MoveX(MainCamera(), -5, 2s).Relative();
    co_await 2s;

    PlayLooping(dad, "Kids Prank Level/3_angry_dad");
    PlayLooping(mom, "Kids Prank Level/3_angry_mother");
    co_await Say(dad, "KidsPrank_3_PARENT_5", 1.5s);

    Say(mom, "KidsPrank_3_PARENT_6", 1.5s);
    co_await 1s;

    co_await RightThenSuccess();
  }
};

REGISTER_COMPONENT(Sublevel28);

}  // namespace
}  // namespace penny
