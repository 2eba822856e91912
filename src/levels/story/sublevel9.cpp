/*
 * Plays three repairs, in each of which one choice mends the way and the other goes wrong. Scene 1
 * opens with a walk whose arrival starts its line, and the right handlers of scenes 1 and 2 walk
 * her on to the next scene in the same way. Scenes 1 and 3 use choices exposed by name, while
 * scene 2 offers two pictures bound straight to their handlers, which take the bar down
 * themselves. Log, bucket and vacuum cleaner are conjured alike: stars where the prop lay, the
 * move, a pop from nothing, stars where it lands.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// The way home needs mending: a crack in the road, a fallen lamp post and a heap of garbage.
class Sublevel9 final : public SubLevel {
 public:
  Sublevel9() {
    NameScenes(&Sublevel9::WalkToTheCrack, &Sublevel9::StartSequenceScene2, &Sublevel9::StartSequenceScene3);
    ExposeChoice("WoodenLog", &Sublevel9::WoodenLogCor);
    ExposeChoice("Bucket", &Sublevel9::BucketCor);
    ExposeChoice("GarbageBin", &Sublevel9::GarbageBinCor);
    ExposeChoice("VacuumCleaner", &Sublevel9::VacuumCleanerCor);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Node> girlScene1WalkPosition{this, "girlScene1WalkPosition"};
  Ref<Node> girlScene2WalkPosition{this, "girlScene2WalkPosition"};
  Ref<Node> girlScene3WalkPosition{this, "girlScene3WalkPosition"};
  Ref<Node> girlCrackDropPosition{this, "girlCrackDropPosition"};
  Ref<Node> bucketCrackPosition{this, "bucketCrackPosition"};
  Ref<Node> lifterDownPosition{this, "lifterDownPosition"};
  Ref<Node> lampPostFixedPosition{this, "lampPostFixedPosition"};
  Ref<Node> VacuumCleanerPosition{this, "VacuumCleanerPosition"};
  Ref<Node> suckingPosition{this, "suckingPosition"};
  Ref<Node> roadCrack{this, "roadCrack"};
  Ref<Node> roadCrackFill{this, "roadCrackFill"};
  Ref<Sprite> roadCrackFrontRenderer{this, "roadCrackFrontRenderer"};
  Ref<Sprite> woodenLogRenderer{this, "woodenLogRenderer"};
  Ref<Sprite> garbageBinRenderer{this, "garbageBinRenderer"};
  Ref<Node> woodenLog{this, "woodenLog"};
  Ref<Node> bucket{this, "bucket"};
  Ref<Node> liquid{this, "liquid"};
  Ref<Node> brokenPost{this, "brokenPost"};
  Ref<Node> lifter{this, "lifter"};
  Ref<Node> spellBook{this, "spellBook"};
  Ref<Node> vacuumCleaner{this, "vacuumCleaner"};
  Ref<Node> suction{this, "suction"};
  Ref<Node> garbage{this, "garbage"};
  Ref<Node> bag{this, "bag"};
  Ref<Node> peel{this, "peel"};
  Ref<Node> fishbone{this, "fishbone"};
  Ref<Node> tin{this, "tin"};
  Ref<Node> secondTin{this, "secondTin"};
  /// Stars where a prop appears out of thin air, and where it lay until she waved it away.
  Ref<Node> poof{this, "poof"};
  Ref<Node> takenPoof{this, "takenPoof"};
  Ref<Node> postClang{this, "postClang"};
  Ref<Node> binTenant{this, "binTenant"};
  Ref<Node> woodenLogLeftCrack{this, "woodenLogLeftCrack"};
  Ref<Node> woodenLogRightCrack{this, "woodenLogRightCrack"};
  Field<Art> spellBookSprite{this, "spellBookSprite"};
  Field<Art> lifterSprite{this, "lifterSprite"};
  Field<Art> woodenLogSmallCrackSprite{this, "woodenLogSmallCrackSprite"};
  Field<Art> woodenLogBigCrackSprite{this, "woodenLogBigCrackSprite"};
  Field<Art> garbageBinSprite{this, "garbageBinSprite"};
  Field<Art> garbageBinFullSprite{this, "garbageBinFullSprite"};
  Ref<Particles> magicParticlesOnItem{this, "magicParticlesOnItem"};
  Ref<Particles> magicParticlesOnBook{this, "magicParticlesOnBook"};

  // The scale is zeroed first so that the pop grows from nothing, whatever size the prop was left
  // at.
  static void PopUp(NodeArg prop, float scale) {
    SetScale(prop, 0);
    PopTo(prop, scale);
  }

  // Scene 1: the crack

  void WalkToTheCrack() { character->MoveTo(girlScene1WalkPosition, Call(&Sublevel9::StartSequenceScene1)); }

  Sequence StartSequenceScene1() {
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await 0.1s;

    Say(character, "Street_1_MAINGIRL_1", 2s);
    co_await 1.5s;

    HighlightChoices(0);
  }

  Sequence WoodenLogCor() {
    PlayOnce(character, "street/presto");
    // These stars mark the log's old place, so the call must precede PlaceAt; after it they would
    // burst over the crack.
    GoOffAt(takenPoof, woodenLog);
    PlaceAt(woodenLog, roadCrack);
    PopUp(woodenLog, 1);
    GoOffAt(poof, roadCrack);
    co_await 0.3s;

    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 1s;

    PlayLooping(character, MAIN_WALK);
    character->MoveTo(girlCrackDropPosition, Call(&Sublevel9::DropToCrackCor));
  }

  Sequence DropToCrackCor() {
    woodenLogRenderer->sprite = woodenLogSmallCrackSprite;
    // Cut loose before she sags and falls, so that the view cannot be carried down with her.
    Detach(MainCamera());
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await 1s;

    Say(character, "Street_1_MAINGIRL_2", 1s);
    woodenLogRenderer->sprite = woodenLogBigCrackSprite;
    // This relative dip is over long before the next relative move starts, so the two add up: 0.3
    // and then 10 down makes 10.3.
    tween::MoveY(character, -0.3F, 0.15s).Relative();
    PlayLooping(character, MAIN_AFRAID);
    co_await 1s;

    PlayClip(Clips::CartoonWhistleDown);
    woodenLogRenderer->enabled = false;
    Show(woodenLogLeftCrack, woodenLogRightCrack);
    // The front edge of the crack is raised above the actors only now, so that she drops behind
    // it.
    SetOrder(roadCrackFrontRenderer, Layer::Actors + 4);
    PlayLooping(character, MAIN_ANGRY_IDLE);
    tween::MoveY(character, -10, 0.5s).Relative();
    co_await 0.5s;

    MarkWrong();
    Fail();
  }

  Sequence BucketCor() {
    PlayOnce(character, "street/presto_high");
    GoOffAt(takenPoof, bucket);
    Show(liquid);
    SetRotation(bucket, bucketCrackPosition->Rotation());
    PlaceAt(bucket, bucketCrackPosition);
    PopUp(bucket, 0.6F);
    GoOffAt(poof, bucketCrackPosition);
    co_await 0.3s;

    // The fill grows for the same 1 s that is awaited, so the crack is full before the bucket goes
    // and she sets off.
    tween::Scale(roadCrackFill, 1, 1s);
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 1s;

    PopAway(bucket);
    GoOffAt(poof, bucketCrackPosition);
    PlayLooping(character, MAIN_WALK);
    character->MoveTo(girlScene2WalkPosition, Call(&Sublevel9::StartSequenceScene2));
    co_await 0.5s;

    // The mark comes half a second into the walk, so the walk must last longer than that, or scene
    // 2 would start before the level advances.
    MarkRightAndAdvance();
  }

  // Scene 2: the lamp post

  Sequence StartSequenceScene2() {
    PlayLooping(character, MAIN_ANGRY_IDLE);
    Say(character, "Street_2_MAINGIRL_1", 2s);
    co_await 1.5s;

    Offer({Picture(spellBookSprite, &Sublevel9::SpellBookCor), Picture(lifterSprite, &Sublevel9::LifterCor)});
  }

  Sequence SpellBookCor() {
    Say(character, "Street_2_MAINGIRL_2", 3s);
    Show(spellBook);
    PopUp(spellBook, 1);
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await NextFrame{};

    magicParticlesOnItem->Play();
    magicParticlesOnBook->Play();
    // Glide, turn and wait all take 3 s, so the post reaches its place and its angle together.
    Glide(brokenPost, lampPostFixedPosition, 3s);
    tween::Rotate(brokenPost, lampPostFixedPosition->Rotation(), 3s).Linear();
    co_await 3s;

    magicParticlesOnItem->Stop();
    magicParticlesOnBook->Stop();
    magicParticlesOnBook->Clear();
    co_await PopAway(spellBook);

    HideBar();
    MarkRightAndAdvance();
    PlayLooping(character, MAIN_WALK);
    character->MoveTo(girlScene3WalkPosition, Call(&Sublevel9::StartSequenceScene3));
  }

  Sequence LifterCor() {
    // Both starting points are read anew on each try. They stay the same because a run brings
    // lifter and post home before it ends: the lifter's 3 s return is over by the time it is
    // hidden, 0.2 + 1 + 2 = 3.2 s after it began.
    const Vec3 lifterStart = PositionOf(lifter);
    const Vec3 postStart = PositionOf(brokenPost);
    PlayLooping(character, MAIN_HAPPY_IDLE);
    Show(lifter);
    co_await Glide(lifter, lifterDownPosition, 3s);

    Attach(brokenPost, lifter);
    Glide(lifter, lifterStart, 3s);
    co_await 0.2s;

    tween::ShakeRotation(brokenPost, 1s, {.strength = {0, 0, 90}, .vibrato = 3}).Forever(Loop::Yoyo);
    co_await 1s;

    PlayLooping(character, MAIN_ANGRY_IDLE);
    // The lifter is still rising, so the post is let go first. The shake repeats forever and has
    // to be killed, and that must happen before the drop is started, or Kill would end the drop as
    // well.
    Detach(brokenPost);
    tween::Kill(brokenPost);
    tween::Move(brokenPost, postStart, 0.4s).OnComplete([this] { Show(postClang); });
    MarkWrong();
    co_await 2s;

    // Gone again, so that a second try brings the hook back with its sound, and the post clangs again.
    Hide(lifter, postClang);
    HideBar();
    ShowContinue();
  }

  // Scene 3: the garbage

  Sequence StartSequenceScene3() {
    // Undoes what GarbageBinCor changed, so that a second try starts with the bin in its first
    // state.
    garbageBinRenderer->sprite = garbageBinSprite;
    Hide(binTenant);
    PlayLooping(character, MAIN_ANGRY_IDLE);
    Say(character, "Street_3_MAINGIRL_1", 2s);
    co_await 1.5s;

    HighlightChoices(2);
  }

  Sequence GarbageBinCor() {
    garbageBinRenderer->sprite = garbageBinFullSprite;
    Show(binTenant);
    tween::PunchScale(garbageBinRenderer, {0.08F, 0.16F, 0}, 0.4s);
    Say(character, "Street_3_MAINGIRL_2", 3s);
    co_await 2s;

    co_await WrongThenContinue(0.5s);
  }

  Sequence VacuumCleanerCor() {
    PlayOnce(character, "street/presto");
    GoOffAt(takenPoof, vacuumCleaner);
    PlaceAt(vacuumCleaner, VacuumCleanerPosition);
    PopUp(vacuumCleaner, 1.2F);
    GoOffAt(poof, VacuumCleanerPosition);
    co_await 0.5s;

    Show(suction);
    tween::ShakePosition(vacuumCleaner, 2s, {.strength = {0.05F, 0.03F, 0}, .vibrato = 14});
    // The loose bits go first, one after another, and then the heap.
    Seconds delay = 0.1s;
    for (const Handle<Node>& bit :
         {Handle<Node>(peel), Handle<Node>(secondTin), Handle<Node>(fishbone), Handle<Node>(tin), Handle<Node>(bag)}) {
      // The delays run 0.1, 0.32, 0.54, 0.76 and 0.98 s, so the last bit arrives at 1.43 s, ahead
      // of the heap, which takes 2 s and by its easing hardly moves at first.
      tween::Move(bit, suckingPosition, 0.45s).Eased(Ease::InQuad).Delay(delay);
      tween::Scale(bit, 0.3F, 0.45s).Eased(Ease::InQuad).Delay(delay);
      // The handle is captured by copy, since the list it comes from is gone when the tween
      // completes, and it is tested in case its node no longer exists.
      tween::RotateZ(bit, 300, 0.45s).Delay(delay).OnComplete([bit] {
        if (bit) Hide(bit);
      });
      delay += 0.22s;
    }
    tween::Move(garbage, suckingPosition, 2s).Eased(Ease::InExpo);
    tween::Scale(garbage, 0, 2s).Eased(Ease::InExpo).OnComplete([this] { Hide(suction); });
    PlayLooping(character, MAIN_HAPPY_IDLE);
    // Outlasts the heap's 2 s, so the suction is already hidden when success comes.
    co_await 3s;

    co_await RightThenSuccess(0.5s);
  }
};

REGISTER_COMPONENT(Sublevel9);

}  // namespace
}  // namespace penny
