/*
 * Plays three beach scenes as timed sequences, each offering two or three pictures whose handlers
 * lead on or end the attempt. In the first two scenes the right answers walk the heroine to her
 * next spot and start the next scene there; in the last, both right answers end in
 * SunbatherLeaves. The rubbish and the man's exit run as sequences of their own beside the one
 * that starts them, so their lengths have to fit its waits. Scenes 2 and 3 open by setting the
 * animations afresh, which also ends the walking loop left by WalkTo.
 */
#include "core/level/body_builder.h"
#include "core/level/script.h"

namespace penny {
namespace {

/// A day at the beach in a bikini: a man who leaves his rubbish on the sand, a crab, and a husband who cannot stop
/// staring at a sunbather while his wife sleeps.
class Sublevel29 final : public SubLevel {
 public:
  Sublevel29() {
    NameScenes(&Sublevel29::Scene1StartSequence, &Sublevel29::Scene2StartSequence, &Sublevel29::Scene3StartSequence);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Node> girlScene1WalkPosition{this, "girlScene1WalkPosition"};
  Ref<Node> girlScene2WalkPosition{this, "girlScene2WalkPosition"};
  Ref<Node> girlScene3WalkPosition{this, "girlScene3WalkPosition"};
  Ref<Node> crabHomePosition{this, "crabHomePosition"};
  Ref<Node> crabReachPosition{this, "crabReachPosition"};
  Ref<Node> crabWalkPosition{this, "crabWalkPosition"};
  Ref<Node> ballHitPosition{this, "ballHitPosition"};
  Ref<Node> ballStartPosition{this, "ballStartPosition"};
  Ref<Skeleton> guy{this, "guy"};
  Ref<Skeleton> crab{this, "crab"};
  Ref<Skeleton> bikiniGirl{this, "bikiniGirl"};
  Ref<Skeleton> husband{this, "husband"};
  Ref<Skeleton> wife{this, "wife"};
  Ref<Node> bag{this, "bag"};
  Ref<Node> banana{this, "banana"};
  Ref<Node> bottle{this, "bottle"};
  Ref<Node> binDropPosition{this, "binDropPosition"};
  Ref<Node> bagGroundPosition{this, "bagGroundPosition"};
  Ref<Node> bananaGroundPosition{this, "bananaGroundPosition"};
  Ref<Node> bottleGroundPosition{this, "bottleGroundPosition"};
  Field<Art> whistleSprite{this, "whistleSprite"};
  Field<Art> hypnotizeSprite{this, "hypnotizeSprite"};
  Field<Art> vitamineSprite{this, "vitamineSprite"};
  Field<Art> bucketSprite{this, "bucketSprite"};
  Field<Art> crackerSprite{this, "crackerSprite"};
  Field<Art> blowerSprite{this, "blowerSprite"};
  Field<Art> ballSprite{this, "ballSprite"};
  Ref<Particles> appearAnimation{this, "appearAnimation"};
  Ref<Particles> sandStorm{this, "sandStorm"};
  // The ball that scene 3 kicks at the couple: placed, hidden, at each start of the scene.
  Ref<Node> ball{this, "ball"};

  // The rubbish, thrown and taken away; both run beside the sequence that starts them.

  Sequence ThrowTrash() {
    // Each piece takes 0.3s of hiding plus its last argument, so they appear at 0.3s, 1.1s and
    // 1.9s, and the whole throw ends at 2.1s.
    co_await ThrowPiece(bag, bagGroundPosition, 0.5s);
    co_await ThrowPiece(banana, bananaGroundPosition, 0.5s);
    co_await ThrowPiece(bottle, bottleGroundPosition, 0.2s);
  }

  Sequence ThrowPiece(NodeArg piece, NodeArg ground, Seconds after) {
    Hide(piece);
    co_await 0.3s;

    Show(piece);
    tween::Move(piece, ground, 0.2s);
    // The flight takes 0.2s, so a shorter wait would move on before the piece has landed.
    co_await after;
  }

  Sequence CollectTrash() {
    // The last piece goes at 1.6s. Both callers wait 2.5s before SendTheManOff, so he does not
    // leave while rubbish is still lying there.
    Hide(bag);
    co_await 0.8s;

    Hide(banana);
    co_await 0.8s;

    Hide(bottle);
  }

  void WalkTo(NodeArg mark, Seconds time) {
    PlayLooping(character, MAIN_WALK);
    // Nothing here waits for the walk, so the caller has to wait for the same time itself, and the
    // walking loop goes on until another animation replaces it.
    character->WalkTo(mark, time, false);
  }

  void SendTheManOff() { Start(&Sublevel29::BinTheRubbish); }

  /// He carries it all to the bin, drops it in and goes on his way empty-handed.
  Sequence BinTheRubbish() {
    TurnBack(guy);
    PlayLooping(guy, "walk", 1.5F);
    // Only x is taken from the bin's mark, so he keeps his own height.
    tween::MoveX(guy, PositionOf(binDropPosition).x, 0.7s).Linear();
    co_await 0.7s;

    PlayOnce(guy, "bin_it");
    co_await 0.5s;

    PlayLooping(guy, "walk_empty", 1.5F);
    // He is hidden 3.7s after setting off (0.7 + 0.5 + 2.5). HypnotizeCor starts scene 2 4s after
    // sending him, so he is out of sight before then.
    tween::MoveX(guy, 20, 2.5s).Relative().Linear().OnComplete([this] { Hide(guy); });
  }

  // Scene 1: the litterbug

  Sequence Scene1StartSequence() {
    Wear(character, "Bikini");
    Say(character, "Beach1_1_MAINGIRL_1", 2s);
    WalkTo(girlScene1WalkPosition, 2s);
    co_await 2s;

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await Say(character, "Beach1_1_MAINGIRL_2", 1.5s);

    PlayLooping(character, MAIN_ANGRY_IDLE);
    PlayOnce(guy, "Beach/thowing_objects_natural");
    // Started, not awaited, so that it runs along with his animation. Its 2.1s slightly outlast
    // the 2s wait below, and the bottle lands as she begins to speak.
    Start(&Sublevel29::ThrowTrash);
    co_await 2s;

    // Set for 30s so that it can stand while the player chooses; HypnotizeCor and WhisteCor cut it
    // short with Hush.
    Say(character, "Beach1_1_MAINGIRL_3", 30s);
    co_await 1s;

    Offer({Picture(hypnotizeSprite, &Sublevel29::HypnotizeCor), Picture(whistleSprite, &Sublevel29::WhisteCor),
           ForVideo(vitamineSprite, &Sublevel29::VitamineCor)});
  }

  Sequence HypnotizeCor() {
    Hush(character);
    PlayLooping(character, "Beach_Level/Hypnotize");
    PlayOnce(guy, "Beach/hypnotized");
    co_await 0.8s;

    PlayLooping(character, MAIN_HAPPY_IDLE);
    Start(&Sublevel29::CollectTrash);
    co_await 2.5s;

    SendTheManOff();
    co_await 1s;

    MarkRightAndAdvance();
    HideBar();
    WalkTo(girlScene2WalkPosition, 3s);
    co_await 3s;

    Start(&Sublevel29::Scene2StartSequence);
  }

  // The whistle of scene 1, where it is the wrong answer; WhistleCor in scene 3 is offered with
  // the same picture and is right.
  Sequence WhisteCor() {
    Hush(character);
    PlayOnce(character, "Beach_Level/Whistle");
    PlayLooping(guy, "idle_angry");
    // Waits for the whistle's length only now, so that the man's angry idle starts together with
    // the whistle and not after it.
    co_await AnimationOf(character);

    PlayLooping(character, MAIN_ANGRY_IDLE);
    PlayOnce(guy, "Beach/thowing_objects_angry");
    Start(&Sublevel29::ThrowTrash);
    MarkWrong();
    HideBar();
    co_await 1s;

    Fail();
  }

  Sequence VitamineCor() {
    co_await GrowIntoBodyBuilder(*character, *appearAnimation);

    PlayOnce(guy, "Beach/scared");
    co_await 0.8s;

    Start(&Sublevel29::CollectTrash);
    co_await 2.5s;

    SendTheManOff();
    co_await 1s;

    co_await ShrinkBack(*character, *appearAnimation);

    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 1s;

    // Attached before WalkTo moves her, so that the camera travels with her.
    Attach(MainCamera(), character);
    MarkRightAndAdvance();
    HideBar();
    WalkTo(girlScene2WalkPosition, 3s);
    co_await 3s;

    Start(&Sublevel29::Scene2StartSequence);
  }

  // Scene 2: the crab

  Sequence Scene2StartSequence() {
    // Back by its castle each time, as a bucket it has won drove it up to her toes.
    PlaceAt(crab, crabHomePosition);
    PlayLooping(crab, "idle");
    PlayLooping(character, MAIN_AFRAID);
    Say(character, "Beach1_2_MAINGIRL_1", 30s);
    co_await 1s;

    Offer({Picture(bucketSprite, &Sublevel29::BucketCor), Picture(crackerSprite, &Sublevel29::CrackerCor)});
  }

  Sequence BucketCor() {
    Hush(character);
    // It rushes up to the bucket as she brings it down, and catches it in its claws.
    tween::Move(crab, crabReachPosition, 0.5s).Eased(Ease::OutQuad);
    // The crab gets its bucket halfway through her animation, whatever the length: one of 1.2s
    // would switch it at 0.6s, just after its 0.5s rush.
    co_await (PlayOnce(character, "Beach_Level/sand_bucket") / 2);

    PlayLooping(crab, "idle_with_bucket");
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await (AnimationOf(character) / 2);

    PlayLooping(character, MAIN_CRYING);
    PlayLooping(crab, "walk_bite_with_bucket");
    co_await 1s;

    co_await WrongThenContinue();
  }

  Sequence CrackerCor() {
    Hush(character);
    PlayOnce(character, "Baby-Level01/Give_cookie");
    tween::Move(crab, crabReachPosition, 0.3s).Eased(Ease::OutQuad);
    co_await 0.3s;

    PlayLooping(crab, "eating_crackers");
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 1s;

    // Off into the sea, and out of sight before she walks on past where it was.
    PlayLooping(crab, "walk_happy");
    tween::Move(crab, crabWalkPosition, 1s).Linear().OnComplete([this] { Hide(crab); });
    // The shrink lasts three times as long as the walk, so only its first third is seen before the
    // crab is hidden. It ends at 3s, ahead of scene 3 at 4s.
    tween::Scale(crab, 0.1F, 3s).OnComplete([this] { PlayLooping(crab, "idle"); });
    co_await 1s;

    MarkRightAndAdvance();
    HideBar();
    WalkTo(girlScene3WalkPosition, 3s);
    co_await 3s;

    Start(&Sublevel29::Scene3StartSequence);
  }

  // Scene 3: the staring husband

  Sequence Scene3StartSequence() {
    PlaceAt(ball, ballStartPosition);
    Hide(ball);
    PlayOnce(wife, "Beach_level/Sleeping_on_shazelong");
    PlayLooping(husband, "Beach/Looking_bikini_girl");
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    Say(character, "Beach1_3_MAINGIRL_1", 30s);
    co_await 1s;

    Offer({Picture(whistleSprite, &Sublevel29::WhistleCor), Picture(ballSprite, &Sublevel29::BallCor),
           ForVideo(blowerSprite, &Sublevel29::BlowerCor)});
  }

  /// The sunbather gets up in a huff and walks off along the beach.
  Sequence SunbatherLeaves() {
    // Shared by WhistleCor and BlowerCor once she is awake. Her walk takes 3s but only 1s is
    // waited for, so RightThenSuccess begins while she is still on her way.
    PlayLooping(character, MAIN_HAPPY_IDLE);
    PlayLooping(bikiniGirl, "Beach_level/Bikini_girl_angry_walk");
    tween::MoveX(bikiniGirl, -20, 3s).Relative().Linear();
    co_await 1s;

    co_await RightThenSuccess();
  }

  Sequence WhistleCor() {
    Hush(character);
    PlayOnce(character, "Beach_Level/Whistle");
    co_await 0.3s;

    PlayLooping(husband, "Beach/Angry");
    // Awaited in full, or the angry walk would cut off her waking up.
    co_await PlayOnce(bikiniGirl, "Beach_level/Bikini_girl_wake_up");

    co_await SunbatherLeaves();
  }

  Sequence BallCor() {
    Hush(character);
    // The ball appears halfway through the kick. Its jump and the wait both take 0.4s, so the
    // couple react as it hits.
    co_await (PlayOnce(character, "Beach_Level/Shoot") / 2);

    Show(ball);
    tween::Jump(ball, ballHitPosition, 2, 1, 0.4s);
    co_await 0.4s;

    PlayOnce(husband, "Beach/Wear_sunglasses");
    PlayOnce(wife, "Beach_level/Hat_fly");
    PlayLooping(character, MAIN_ANGRY_IDLE);
    // The ball drops 3 back and 4 down from the hit: from (5, 2) it comes to rest at (2, -2).
    // Scene3StartSequence puts it back.
    tween::Move(ball, PositionOf(ballHitPosition) + Vec3(-3, -4, 0), 0.4s).Eased(Ease::OutBounce);
    MarkWrong();
    HideBar();
    co_await 2s;

    ShowContinue();
  }

  Sequence BlowerCor() {
    Hush(character);
    PlayLooping(character, "Beach_Level/blower");
    sandStorm->Play();
    PlayLooping(husband, "Beach/Angry");
    co_await 2s;

    co_await PlayOnce(bikiniGirl, "Beach_level/Bikini_girl_wake_up");

    co_await SunbatherLeaves();
  }
};

REGISTER_COMPONENT(Sublevel29);

}  // namespace
}  // namespace penny
