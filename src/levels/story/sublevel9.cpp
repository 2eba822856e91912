#include "core/level/script.h"

namespace penny {
namespace {

/// The way home needs mending: a crack in the road, a fallen lamp post and a heap of garbage.
class Sublevel9 final : public SubLevel {
  /// The scene's walking speed, in units a second.
  static constexpr float kWalkSpeed = 6;
  /// From her feet to the bucket that she has put down: 150 px ahead, on its bottom.
  inline static const Vec3 kBucketPutDown{1.5F, 1.24F, 0};
  /// How far she jumps back from the bin.
  inline static const Vec3 kRecoil{-1.6F, 0, 0};

 public:
  Sublevel9() {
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
  Ref<Node> logPickPosition{this, "logPickPosition"};
  Ref<Node> logLayPosition{this, "logLayPosition"};
  Ref<Node> bucketWayPosition{this, "bucketWayPosition"};
  Ref<Node> bucketPickPosition{this, "bucketPickPosition"};
  Ref<Node> bucketPourPosition{this, "bucketPourPosition"};
  Ref<Node> sackPickPosition{this, "sackPickPosition"};
  Ref<Node> binTipPosition{this, "binTipPosition"};
  Ref<Node> vacuumGripPosition{this, "vacuumGripPosition"};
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
  /// Where the camera rides on Penny; she leaves it behind while she fetches and carries.
  Vec3 cameraSpot{};

  void Previous() override { Replay(&Sublevel9::StartSequenceScene2, &Sublevel9::StartSequenceScene3); }

  static void PopUp(NodeArg prop, float scale) {
    SetScale(prop, 0);
    PopTo(prop, scale);
  }

  /// Walks straight there at the scene's pace, facing the way she faces; `MoveTo` would turn her to go left.
  Seconds StepTo(Place to) {
    const Seconds time{Length(to.position - character->node->Position()) / kWalkSpeed};
    character->WalkTo(to, time, true);
    return time;
  }

  /// Takes the camera up again, and lets it catch up with her over `time`.
  void PickUpCamera(Seconds time) {
    Attach(MainCamera(), character);
    tween::MoveLocal(MainCamera(), cameraSpot, time);
  }

  // Scene 1: the crack

  void Scene1() override {
    cameraSpot = MainCamera().node->localPosition;
    character->MoveTo(girlScene1WalkPosition, Call(&Sublevel9::StartSequenceScene1));
  }

  Sequence StartSequenceScene1() {
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await 0.1s;

    Say(character, "Street_1_MAINGIRL_1", 2s);
    co_await 1.5s;

    HighlightChoices(0);
  }

  Sequence WoodenLogCor() {
    Detach(MainCamera());
    PlayLooping(character, MAIN_WALK);
    co_await StepTo(logPickPosition);

    Hide(woodenLog);
    co_await PlayOnce(character, "street/lift_log");

    PlayLooping(character, "street/carry_log");
    co_await StepTo(logLayPosition);
    co_await PlayOnce(character, "street/lay_log");

    // Her picture of the log lies where the scene's does.
    PlaceAt(woodenLog, roadCrack);
    Show(woodenLog);
    PlayClip(Clips::WoodHit);
    tween::PunchScale(woodenLog, {0.04F, -0.08F, 0}, 0.3s);
    co_await 0.3s;

    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 1s;

    PlayLooping(character, MAIN_WALK);
    character->MoveTo(girlCrackDropPosition, Call(&Sublevel9::DropToCrackCor));
  }

  Sequence DropToCrackCor() {
    woodenLogRenderer->sprite = woodenLogSmallCrackSprite;
    Detach(MainCamera());
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await 1s;

    Say(character, "Street_1_MAINGIRL_2", 1s);
    woodenLogRenderer->sprite = woodenLogBigCrackSprite;
    tween::MoveY(character, -0.3F, 0.15s).Relative();
    PlayLooping(character, MAIN_AFRAID);
    co_await 1s;

    PlayClip(Clips::CartoonWhistleDown);
    woodenLogRenderer->enabled = false;
    Show(woodenLogLeftCrack, woodenLogRightCrack);
    SetOrder(roadCrackFrontRenderer, 4);
    PlayLooping(character, MAIN_ANGRY_IDLE);
    tween::MoveY(character, -10, 0.5s).Relative();
    co_await 0.5s;

    MarkWrong();
    Fail();
  }

  Sequence BucketCor() {
    Detach(MainCamera());
    PlayLooping(character, MAIN_WALK);
    co_await StepTo(bucketWayPosition);  // round the crack
    co_await StepTo(bucketPickPosition);

    Hide(bucket);
    co_await PlayOnce(character, "street/lift_bucket");

    PlayLooping(character, "street/carry_bucket");
    co_await StepTo(bucketPourPosition);

    TurnAround(character);
    co_await PlayOnce(character, "street/tip_bucket");

    // The tipped bucket in her hands is where the scene's pours from.
    Show(bucket, liquid);
    SetRotation(bucket, bucketCrackPosition->Rotation());
    PlaceAt(bucket, bucketCrackPosition);
    PlayLooping(character, "street/pour");
    co_await 0.3s;

    tween::Scale(roadCrackFill, 1, 1s);
    co_await 1s;

    Hide(bucket, liquid);
    TurnBack(character);
    co_await PlayOnce(character, "street/set_bucket_down");

    // She leaves it by the cone, where her picture of it stands.
    TurnBack(bucket);
    PlaceAt(bucket, PositionOf(character) + kBucketPutDown);
    Show(bucket);
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 0.5s;

    PlayLooping(character, MAIN_WALK);
    character->MoveTo(girlScene2WalkPosition, Call(&Sublevel9::StartSequenceScene2));
    PickUpCamera(Seconds(Length(PositionOf(girlScene2WalkPosition) - PositionOf(character)) / kWalkSpeed));
    co_await 0.5s;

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
    PlayLooping(character, "street/read");
    co_await NextFrame{};

    magicParticlesOnItem->Play();
    magicParticlesOnBook->Play();
    Glide(brokenPost, lampPostFixedPosition, 3s);
    tween::Rotate(brokenPost, lampPostFixedPosition->Rotation(), 3s).Linear();
    co_await 3s;

    magicParticlesOnItem->Stop();
    magicParticlesOnBook->Stop();
    magicParticlesOnBook->Clear();
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await PopAway(spellBook);

    HideBar();
    MarkRightAndAdvance();
    PlayLooping(character, MAIN_WALK);
    character->MoveTo(girlScene3WalkPosition, Call(&Sublevel9::StartSequenceScene3));
  }

  Sequence LifterCor() {
    const Vec3 lifterStart = PositionOf(lifter);
    const Vec3 postStart = PositionOf(brokenPost);
    PlayLooping(character, "street/guide");
    Show(lifter);
    co_await Glide(lifter, lifterDownPosition, 3s);

    PlayLooping(character, MAIN_HAPPY_IDLE);

    Attach(brokenPost, lifter);
    Glide(lifter, lifterStart, 3s);
    co_await 0.2s;

    tween::ShakeRotation(brokenPost, 1s, {.strength = {0, 0, 90}, .vibrato = 3}).Forever(Loop::Yoyo);
    co_await 1s;

    PlayLooping(character, MAIN_ANGRY_IDLE);
    Detach(brokenPost);
    tween::Kill(brokenPost);
    tween::Move(brokenPost, postStart, 0.4s);
    MarkWrong();
    co_await 0.4s;

    PlayClip(Clips::MetalHit);  // back on the road
    tween::PunchPosition(brokenPost, {0, 0.15F, 0}, 0.3s);
    co_await 1.6s;

    // Gone again, so that a second try brings the hook back with its sound.
    Hide(lifter);
    HideBar();
    ShowContinue();
  }

  // Scene 3: the garbage

  Sequence StartSequenceScene3() {
    // A second try finds her where she came in, and the sack back on the heap.
    PlaceAt(character, girlScene3WalkPosition);
    Show(bag);
    garbageBinRenderer->sprite = garbageBinSprite;
    PlayLooping(character, MAIN_ANGRY_IDLE);
    Say(character, "Street_3_MAINGIRL_1", 2s);
    co_await 1.5s;

    HighlightChoices(2);
  }

  Sequence GarbageBinCor() {
    Detach(MainCamera());
    PlayLooping(character, MAIN_WALK);
    co_await StepTo(sackPickPosition);

    Hide(bag);
    co_await PlayOnce(character, "street/lift_sack");

    PlayLooping(character, "street/carry_sack");
    co_await StepTo(binTipPosition);

    // Half-way up, something in the bin pushes back.
    PlayOnce(character, "street/tip_sack");
    co_await (AnimationOf(character) / 2);

    garbageBinRenderer->sprite = garbageBinFullSprite;
    tween::PunchScale(garbageBinRenderer, {0.08F, 0.16F, 0}, 0.4s);
    PlayClip(Clips::Racoon);
    StepTo(PositionOf(character) + kRecoil);  // backwards, and the tenant comes into view
    co_await 0.8s;

    Say(character, "Street_3_MAINGIRL_2", 3s);
    co_await 2s;

    MarkWrong();
    co_await 0.5s;

    ShowContinue();
  }

  Sequence VacuumCleanerCor() {
    Detach(MainCamera());
    PlayLooping(character, MAIN_WALK);
    co_await StepTo(vacuumGripPosition);

    // She wheels it up to the heap.
    PlayLooping(character, "street/walk_vacuum");
    const Vec3 push = PositionOf(VacuumCleanerPosition) - PositionOf(vacuumCleaner);
    co_await Glide(vacuumCleaner, VacuumCleanerPosition, StepTo(PositionOf(character) + push));
    co_await 0.2s;

    Show(suction);
    PlayLooping(character, "street/vacuum");
    tween::ShakePosition(vacuumCleaner, 2.4s, {.strength = {0.05F, 0.03F, 0}, .vibrato = 14});
    // The loose bits go first, one after another, and then the heap.
    Seconds delay = 0.1s;
    for (const Handle<Node>& bit :
         {Handle<Node>(peel), Handle<Node>(secondTin), Handle<Node>(fishbone), Handle<Node>(tin), Handle<Node>(bag)}) {
      tween::Move(bit, suckingPosition, 0.45s).Eased(Ease::InQuad).Delay(delay);
      tween::Scale(bit, 0.3F, 0.45s).Eased(Ease::InQuad).Delay(delay);
      tween::RotateZ(bit, 300, 0.45s).Delay(delay).OnComplete([bit] {
        if (bit) Hide(bit);
      });
      delay += 0.22s;
    }
    tween::Move(garbage, suckingPosition, 2s).Eased(Ease::InExpo);
    tween::Scale(garbage, 0, 2s).Eased(Ease::InExpo).OnComplete([this] { Hide(suction); });
    co_await 2.2s;

    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 0.8s;

    MarkRight();
    co_await 0.5s;

    Success();
  }
};

REGISTER_COMPONENT(Sublevel9);

}  // namespace
}  // namespace penny
