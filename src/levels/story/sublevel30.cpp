/*
 * Chains three beach scenes, each with a start coroutine that sets the stage and calls Offer, and
 * one outcome coroutine for each picture. A right pick in the first two scenes walks her to the
 * next mark and then starts the next scene; WindCor wins the last. Scene 1 reaches its offer
 * indirectly: the kids' rally runs beside her walk, and the end of the ball's tween starts the hit
 * that leads to the choices. The starts of scenes 2 and 3 put back what a wrong pick has moved,
 * scaled or hidden, so they can be played again.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// A second day at the beach in a bikini: two kids and their ball, a baby afloat, and a husband behind the curtains of
/// a beach bed with a sunbather when his wife comes along.
class Sublevel30 final : public SubLevel {
 public:
  Sublevel30() {
    NameScenes(&Sublevel30::Scene1StartSequence, &Sublevel30::Scene2StartSequence, &Sublevel30::Scene3StartSequence);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> kid1{this, "kid1"};
  Ref<Skeleton> kid2{this, "kid2"};
  Ref<Skeleton> crab{this, "crab"};
  Ref<Skeleton> mother{this, "mother"};
  Ref<Skeleton> baby{this, "baby"};
  Ref<Skeleton> bikiniGirl{this, "bikiniGirl"};
  Ref<Skeleton> wife{this, "wife"};
  Ref<Skeleton> husband{this, "husband"};
  Ref<Skeleton> fight{this, "fight"};
  Ref<Sprite> ball{this, "ball"};
  Ref<Node> wood{this, "wood"};
  Ref<Node> water_layer{this, "water_layer"};
  Ref<Node> swimmingTube{this, "swimmingTube"};
  Ref<Node> curtains{this, "curtains"};
  Ref<Node> bedGood{this, "bedGood"};
  Ref<Node> bedDamaged{this, "bedDamaged"};
  Ref<Node> wind{this, "wind"};
  Ref<Node> ballRightPosition{this, "ballRightPosition"};
  Ref<Node> girlScene1WalkPosition{this, "girlScene1WalkPosition"};
  Ref<Node> girlScene2WalkPosition{this, "girlScene2WalkPosition"};
  Ref<Node> girlScene3WalkPosition{this, "girlScene3WalkPosition"};
  Ref<Node> girlHeadPosition{this, "girlHeadPosition"};
  Ref<Node> girlBallHitPosition{this, "girlBallHitPosition"};
  Ref<Node> ballSeaPosition{this, "ballSeaPosition"};
  Ref<Node> crabOutPosition{this, "crabOutPosition"};
  Ref<Node> islandBabyPosition{this, "islandBabyPosition"};
  Ref<Node> beachBabyPosition{this, "beachBabyPosition"};
  Ref<Node> wifeWalkPosition{this, "wifeWalkPosition"};
  Ref<Node> wifeStartPosition{this, "wifeStartPosition"};
  Ref<Node> babyWaterPosition{this, "babyWaterPosition"};
  Field<Art> crackerSprite{this, "crackerSprite"};
  Field<Art> ballSprite{this, "ballSprite"};
  Field<Art> woodSprite{this, "woodSprite"};
  Field<Art> floatSprite{this, "floatSprite"};
  Field<Art> blowerSprite{this, "blowerSprite"};
  Field<Art> windSprite{this, "windSprite"};
  Ref<Particles> sandStorm{this, "sandStorm"};

  // Only starts the walk and returns at once. Callers wait the same time themselves before they
  // start the next scene, so the two values must be changed together.
  void WalkTo(NodeArg mark, Seconds time) {
    PlayLooping(character, MAIN_WALK);
    character->WalkTo(mark, time, false);
  }

  // Scene 1: the kids' ball game, which ends on her head and then offers the choices

  Sequence KidsPlayingBall() {
    // The length of the clip sets the pace of the whole rally: the ball takes half of it for each
    // flight, and the second kid starts half a clip later so that the two take turns.
    const Seconds rally = PlayLooping(kid1, "Beach-level/Playing_volly_pool");
    Start(&Sublevel30::StartBallLoop, rally);
    co_await (rally / 2);

    PlayLooping(kid2, "Beach-level/Playing_volly_pool");
  }

  Sequence StartBallLoop(Seconds rally) {
    co_await 0.2s;

    // Three yoyo legs go right, back and right again, so the ball ends at the right mark. With a
    // rally of 2s each leg takes 1s, and the hit starts 3.2s after this coroutine does.
    tween::Jump(ball, ballRightPosition, 3, 1, rally / 2).Loops(3, Loop::Yoyo).OnComplete([this] {
      Start(&Sublevel30::HitGirlWithBall);
    });
  }

  Sequence HitGirlWithBall() {
    PlayLooping(kid1, "Beach-level/Laughing");
    PlayLooping(kid2, "Beach-level/Laughing");
    tween::Jump(ball, girlHeadPosition, 3, 1, 0.4s);
    tween::Scale(ball, Vec3(0.5F, 0.5F, 0.5F), 0.4s).Relative();
    co_await 0.4s;

    // Her walk from Scene1StartSequence runs separately from the rally, so it is ended here before
    // the angry pose replaces it.
    character->StopWalking();
    PlayLooping(character, MAIN_ANGRY_IDLE);
    tween::Jump(ball, girlBallHitPosition, 2, 1, 0.2s);
    co_await 0.2s;

    // The line may stay up for 30s while the player decides; both outcomes hush it as their first
    // step.
    Say(character, "Beach2_1_MAINGIRL_1", 30s);
    co_await 1s;

    Offer({Picture(crackerSprite, &Sublevel30::CrackerCor), Picture(ballSprite, &Sublevel30::BallCor)});
  }

  // Makes no offer itself. The choices come from HitGirlWithBall, at the end of the chain that
  // KidsPlayingBall starts.
  Sequence Scene1StartSequence() {
    Wear(character, "Bikini");
    Start(&Sublevel30::KidsPlayingBall);
    // She walks on with the walk she starts the level with.
    character->WalkTo(girlScene1WalkPosition, 2.5s, false);
    co_await 2.5s;
  }

  Sequence CrackerCor() {
    Hush(character);
    // Read before the crab comes out, because it is the place it goes back to.
    const Vec3 crabHome = PositionOf(crab);
    PlayLooping(character, "Baby-Level01/Give_cookie");
    co_await 0.3s;

    tween::Move(crab, crabOutPosition, 0.4s).Eased(Ease::OutBack);
    co_await 0.4s;

    PlayLooping(crab, "eating_crackers");
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 1s;

    tween::Move(crab, crabHome, 0.4s).Eased(Ease::InBack);
    PlayLooping(character, MAIN_ANGRY_IDLE);
    co_await 0.4s;

    co_await WrongThenFail();
  }

  Sequence BallCor() {
    Hush(character);
    co_await (PlayOnce(character, "Beach_Level/Shoot") / 2);

    // The kick is half over, so the ball leaves from the spot where it came to rest after hitting
    // her, then shrinks as it flies out to sea.
    PlaceAt(ball, girlBallHitPosition);
    tween::Jump(ball, ballSeaPosition, 4, 1, 0.8s);
    tween::Scale(ball, 0.4F, 0.8s).Linear();
    SetOrder(ball, 1);
    PlayLooping(kid1, "Beach-level/sad_idle");
    PlayLooping(kid2, "Beach-level/sad_idle");
    co_await 0.2s;

    PlayLooping(character, MAIN_HAPPY_IDLE);
    MarkRightAndAdvance();
    HideBar();
    co_await 1s;

    WalkTo(girlScene2WalkPosition, 3s);
    co_await 3s;

    Start(&Sublevel30::Scene2StartSequence);
  }

  // Scene 2: the baby in the sea

  Sequence Scene2StartSequence() {
    // WoodCor leaves the baby at the island at scale 0.4 with the water layer hidden, so size,
    // place and water are all set again here.
    tween::Scale(baby, 0.7F, 0s);
    PlaceAt(baby, babyWaterPosition);
    PlayLooping(baby, "Beach/Crying");
    Show(water_layer);
    // Starts from nothing so that WoodCor can make the board pop up to full size.
    wood->localScale = Vec3(0);
    PlayLooping(character, MAIN_AFRAID);
    Say(mother, "Beach2_2_MOTHER_1", 3s);
    co_await 1s;

    Offer({Picture(woodSprite, &Sublevel30::WoodCor), Picture(floatSprite, &Sublevel30::FloatCor)});
  }

  Sequence WoodCor() {
    Hide(water_layer);
    tween::Scale(wood, 1, 0.2s).Eased(Ease::OutBack);
    PlayLooping(baby, "Beach/wooden_board_happy");
    PlayLooping(mother, "Beach_level/Mother_happy");
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 0.8s;

    PlayLooping(mother, "Beach_level/Mother_screaming");
    PlayLooping(baby, "Beach/wooden_board_crying");
    PlayLooping(character, MAIN_AFRAID);
    // The baby shrinks from 0.7 to 0.4 while drifting away, which reads as distance. Only 1s of
    // the 2s is waited for, so the drift goes on as the continue button appears.
    Glide(baby, islandBabyPosition, 2s);
    tween::Scale(baby, 0.4F, 2s).Linear();
    MarkWrong();
    HideBar();
    co_await 1s;

    ShowContinue();
  }

  Sequence FloatCor() {
    character->Throw(swimmingTube, PositionOf(baby), 3, 1, 0.4s);
    tween::Scale(swimmingTube, 0.6F, character->throwDuration).Linear();
    // Waits for throwDuration, not the 0.4s handed to Throw, and the tube's scaling uses it too.
    // The tube is then hidden, as the baby's own float animation takes over.
    co_await character->throwDuration;

    Hide(swimmingTube, water_layer);
    PlayLooping(baby, "Beach/Float_happy");
    PlayLooping(mother, "Beach_level/Mother_happy");
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 0.8s;

    Glide(baby, beachBabyPosition, 2s);
    // Growing from 0.7 to 0.85 brings the baby nearer, the reverse of the drift in WoodCor.
    tween::Scale(baby, 0.85F, 2s).Linear();
    MarkRightAndAdvance();
    HideBar();
    co_await 1s;

    WalkTo(girlScene3WalkPosition, 3s);
    co_await 3s;

    Start(&Sublevel30::Scene3StartSequence);
  }

  // Scene 3: behind the curtains

  Sequence Scene3StartSequence() {
    // Stopping ends new sand and clearing removes what is still in the air, both left over from
    // BlowerCor.
    sandStorm->Stop();
    sandStorm->Clear();
    PlaceAt(wife, wifeStartPosition);
    // Back at her place she stands still: a walk left on from a lost try would tread the spot.
    PlayLooping(wife, "idle");
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    Say(character, "Beach2_3_MAINGIRL_1", 2s);
    co_await 1s;

    Offer({Picture(windSprite, &Sublevel30::WindCor), Picture(blowerSprite, &Sublevel30::BlowerCor)});
  }

  Sequence WindCor() {
    Show(wind);
    co_await 0.2s;

    tween::Rotate(curtains, Vec3(0, 0, 30), 0.8s);
    tween::Move(curtains, Vec3(20, 5, 0), 0.8s).Relative().Linear();
    co_await 0.8s;

    PlayLooping(husband, "Beach/Scared_in_bed");
    PlayLooping(bikiniGirl, "Beach_level/Bikini_girl_afraid");
    PlayLooping(wife, "Cheating_Level/Level_02/1_wife_walk");
    Glide(wife, wifeWalkPosition, 2s);
    co_await 2s;

    PlayLooping(wife, "angry_idle2");
    co_await Say(wife, "Beach2_3_NEWWIFE_2", 2s);

    Show(fight);
    // The wife is hidden while the fight is on screen and comes back with the damaged bed, so she
    // is not seen twice.
    Hide(bedGood, wife);
    PlayClip(Clips::Fighting);
    co_await 1s;

    // Cuts the fighting sound off after its one second, together with the change of pictures.
    StopClips();
    Show(bedDamaged, wife);
    Hide(fight);
    co_await 1s;

    co_await RightThenSuccess();
  }

  Sequence BlowerCor() {
    Hush(character);
    PlayLooping(character, "Beach_Level/blower");
    sandStorm->Play();
    PlayLooping(wife, "Cheating_Level/Level_02/1_wife_walk");
    Glide(wife, wifeWalkPosition, 2s);
    co_await 2s;

    PlayLooping(wife, "Beach_level/Wife_searching_husband");
    co_await Say(wife, "Beach2_3_NEWWIFE_1", 2s);

    PlayLooping(character, MAIN_CRYING);
    PlayLooping(wife, "Cheating_Level/Level_02/1_wife_walk");
    // At a steady pace she covers 5 of the 20 units in the second before the result, so she is
    // still walking when it shows.
    tween::MoveX(wife, -20, 4s).Relative().Linear();
    co_await 1s;

    co_await WrongThenContinue();
  }
};

REGISTER_COMPONENT(Sublevel30);

}  // namespace
}  // namespace penny
