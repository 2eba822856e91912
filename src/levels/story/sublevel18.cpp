/*
 * Plays a three-scene level in which start sequences pose the actors and offer two pictures, and
 * the chosen picture's sequence acts out the result. BagCor starts the second scene itself, while
 * CaneCor leaves that to RightThenNextScene. The guard links the first two scenes: his starting
 * place is stored when the level begins, GuardComesTo moves him up to Penny after a wrong choice
 * in either, and the second scene puts him back.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// The driving-licence office: a queue that never moves, a boy who pushes in, and a clerk who has had enough.
class Sublevel18 final : public SubLevel {
 public:
  Sublevel18() {
    NameScenes(&Sublevel18::Scene1StartSequence, &Sublevel18::Scene2StartSequence, &Sublevel18::Scene3StartSequence);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> whiteKid{this, "whiteKid"};
  Ref<Skeleton> blackKid{this, "blackKid"};
  Ref<Skeleton> oldLady{this, "oldLady"};
  Ref<Skeleton> security{this, "security"};
  Ref<Skeleton> counterLady{this, "counterLady"};
  Ref<Node> oldLadyOrigin{this, "oldLadyOrigin"};
  Field<Art> bagSprite{this, "bagSprite"};
  Field<Art> megaphoneSprite{this, "megaphoneSprite"};
  Field<Art> kidSprite{this, "kidSprite"};
  Field<Art> caneSprite{this, "caneSprite"};
  Field<Art> eyeTestSprite{this, "eyeTestSprite"};
  Field<Art> licenseSprite{this, "licenseSprite"};
  Ref<Node> foodSmellAnimation{this, "foodSmellAnimation"};
  Ref<Node> dmvExitPosition{this, "dmvExitPosition"};
  Ref<Node> securityWalkPosition{this, "securityWalkPosition"};
  Ref<Node> kidLinePosition{this, "kidLinePosition"};
  Ref<Node> kidStepBackPosition{this, "kidStepBackPosition"};
  Ref<Node> kidStepBackIdlePosition{this, "kidStepBackIdlePosition"};
  Vec3 securityPosition{};  // where the guard stood when the level began

  // Scene 1: the queue that never moves

  Sequence Scene1StartSequence() {
    // Has to be read before MegaphoneCor or KidCor can move him, since Scene2StartSequence returns
    // him to this spot.
    securityPosition = PositionOf(security);
    PlayLooping(character, MAIN_ANGRY_IDLE);
    co_await 1s;
    co_await Say(character, "DMV_1_MAINGIRL_1", 2s);

    Offer({Picture(bagSprite, &Sublevel18::BagCor), Picture(megaphoneSprite, &Sublevel18::MegaphoneCor)});
  }

  Sequence BagCor() {
    PlayLooping(character, "Level_10/10-1_holdthebag");
    Show(foodSmellAnimation);
    // The smell grows for 2s, which is what the two 1s waits below add up to, so it reaches full
    // size just as it is hidden.
    tween::Scale(foodSmellAnimation, 1, 2s);
    co_await 1s;

    PlayLooping(oldLady, "Level_10/10-1_angrywalk");
    PlayLooping(whiteKid, "Level_10/10-1_redhair_angrywalk");
    // She is moved by her origin node while the walk loop plays on her skeleton; the boy is moved
    // directly. Both walks take 4s and this sequence goes on for just 2s, so the two are still
    // leaving during the first 2s of the next scene, which does not touch them.
    Glide(oldLadyOrigin, dmvExitPosition, 4s);
    Glide(whiteKid, dmvExitPosition, 4s);
    MarkRightAndAdvance();
    HideBar();
    co_await 1s;

    Hide(foodSmellAnimation);
    PlayLooping(character, MAIN_WALK);
    // Relative, so she moves up 2.2 units from wherever she stands. The step, the boy's glide into
    // the queue and the wait are all 1s long, so both have stopped when the next scene starts.
    tween::MoveX(character, 2.2F, 1s).Relative().Linear();
    PlayLooping(blackKid, "Level_10/10-1_blackguy_walk");
    Glide(blackKid, kidLinePosition, 1s);
    co_await 1s;

    Start(&Sublevel18::Scene2StartSequence);
  }

  Sequence MegaphoneCor() {
    PlayLooping(character, "Level_10/10-1_megaphone_talking");
    co_await 1s;
    co_await GuardComesTo(PositionOf(securityWalkPosition));

    co_await WrongThenFail();
  }

  /// The guard strides up to Penny, and she shrinks.
  Sequence GuardComesTo(Vec3 place) {
    // The place is a parameter by value, so the coroutine holds its own copy while it is
    // suspended; KidCor passes a temporary sum. The whole visit takes 3s, 2s of walking and 1s of
    // fright, and leaves her in the frightened loop.
    PlayLooping(security, "Level_10/10-1_security_walk");
    co_await Glide(security, place, 2s);

    PlayLooping(security, "Level_10/10-1_security_idle");
    PlayLooping(character, MAIN_AFRAID);
    co_await 1s;
  }

  // Scene 2: the boy who pushes in

  Sequence Scene2StartSequence() {
    // KidCor leaves the guard standing beside her, so a second try has to send him back first.
    PlaceAt(security, securityPosition);
    PlayLooping(blackKid, "Level_10/10-2_blackguy_idle");
    PlayLooping(character, MAIN_ANGRY_IDLE);
    co_await 1s;
    co_await Say(character, "DMV_2_MAINGIRL_1", 2s);

    Offer({Picture(kidSprite, &Sublevel18::KidCor), Picture(caneSprite, &Sublevel18::CaneCor)});
  }

  Sequence KidCor() {
    co_await PlayOnce(character, "Level_10/10-2_taptheboy_prepare");
    // The first clip is played to its end, the second for half its length: 1.6s would give 0.8s
    // before the boy screams.
    co_await (PlayOnce(character, "Level_10/10-2_taptheboy_idle") / 2);

    PlayLooping(blackKid, "Level_10/10-2_blackguy_scream");
    // Not awaited, so the guard sets out while the boy is still shouting.
    Say(blackKid, "DMV_2_LINECUTTER_2", 2s);
    PlayLooping(character, MAIN_ANGRY_IDLE);
    // Two units further right than in the first scene, because BagCor has moved her 2.2 units up
    // the queue.
    co_await GuardComesTo(PositionOf(securityWalkPosition) + Vec3(2, 0, 0));

    co_await WrongThenContinue();
  }

  Sequence CaneCor() {
    PlayLooping(character, "Level_10/10-2_idle");
    co_await 1s;
    // The inner call starts the clip and its length times the glide, so his feet and his path end
    // together.
    co_await Glide(blackKid, kidStepBackPosition, PlayOnce(blackKid, "Level_10/10-2_blackguy_stepback"));

    PlayLooping(blackKid, "Level_10/10-2_blackguy_idle");
    // The step back and the idle have marks of their own. A frame passes after the change of loop,
    // so that the idle pose has a chance to show before he is shifted to its mark; keep the three
    // steps in this order.
    co_await NextFrame{};

    PlaceAt(blackKid, kidStepBackIdlePosition);
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 1s;

    co_await RightThenNextScene();
  }

  // Scene 3: the counter

  Sequence Scene3StartSequence() {
    // EyeTestCor leaves her holding up the banner, so the shouting loop is set again whenever the
    // scene starts.
    PlayLooping(counterLady, "shouting");
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await Say(character, "DMV_3_MAINGIRL_1", 2s);

    Offer({Picture(eyeTestSprite, &Sublevel18::EyeTestCor), Picture(licenseSprite, &Sublevel18::LicenseCor)});
  }

  Sequence EyeTestCor() {
    // The lead-in plays through once and hands over to a loop that holds the banner up while Penny
    // tries to read it.
    co_await PlayOnce(counterLady, "10-3_holdthebanner_pre");

    PlayLooping(counterLady, "10-3_holdthebanner_idle");
    co_await 0.2s;

    PlayLooping(character, "Level_10/10-3_can't_read_the_banner");
    co_await 1s;
    co_await Say(character, "DMV_3_MAINGIRL_2", 2s);

    co_await WrongThenContinue();
  }

  Sequence LicenseCor() {
    // The card is handed over in full before the clerk answers, and Penny goes back to her idle so
    // that she does not stay in the last pose of the clip.
    co_await PlayOnce(character, "Level_10/10-3_givelisencecard");

    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await Say(counterLady, "DMV_3_RECEPTIONIST_1", 2s);

    co_await RightThenSuccess();
  }
};

REGISTER_COMPONENT(Sublevel18);

}  // namespace
}  // namespace penny
