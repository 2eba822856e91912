/*
 * Runs a road scene and a fire scene, with traffic that drives on beside the first. CarLoop starts
 * itself again after each pass, and the moving car calls TestCones as it goes. SpeedCor stops the
 * traffic and leads to scene 2. ConeCor gives no verdict of its own: it puts the cones down and
 * lets the cars back, and TestCones then starts ConeHit, which fails. In scene 2 ExtinguisherCor
 * succeeds and PepperCor ends in WrongThenContinue.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// Cars keep a fawn from its mother across a country road; further on, a fire by a mother and her baby.
class Sublevel44 final : public SubLevel {
 public:
  Sublevel44() { NameScenes(&Sublevel44::Scene1StartSequence, &Sublevel44::Scene2StartSequence); }

  /// Within this of the cones, in the plane of the screen, a passing car knocks them over.
  static constexpr float kConeReach = 6;

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> deerMom{this, "deerMom"};
  Ref<Skeleton> deerkid{this, "deerkid"};
  Ref<Skeleton> mom{this, "mom"};
  Ref<Skeleton> baby{this, "baby"};
  Field<Art> coneSprite{this, "coneSprite"};
  Field<Art> speedSprite{this, "speedSprite"};
  Field<Art> extinguisherSprite{this, "extinguisherSprite"};
  Field<Art> petrolSprite{this, "petrolSprite"};
  Ref<Node> girlScene1WalkPosition{this, "girlScene1WalkPosition"};
  Ref<Node> girlConeDropPosition{this, "girlConeDropPosition"};
  Ref<Node> girlBannerDropPosition{this, "girlBannerDropPosition"};
  Ref<Node> girlScene2WalkPosition{this, "girlScene2WalkPosition"};
  Ref<Node> car{this, "car"};
  Ref<Node> carStartPosition{this, "carStartPosition"};
  Ref<Node> carEndPosition{this, "carEndPosition"};
  Ref<Node> extinguisherSoap{this, "extinguisherSoap"};
  Ref<Node> fire{this, "fire"};
  Ref<Node> coneObj{this, "coneObj"};
  Ref<Node> coneAnim{this, "coneAnim"};
  Ref<Particles> extinguisherParticles{this, "extinguisherParticles"};
  Ref<Particles> breatParticles{this, "breatParticles"};
  Ref<Particles> hearts{this, "hearts"};

  // The cars are on the road before Penny comes.
  void OnFirstFrame() override {
    Start(&Sublevel44::CarLoop);
    SubLevel::OnFirstFrame();
  }

  /// A car drives by, again and again, a second or two apart.
  Sequence CarLoop() {
    PlaceAt(car, carStartPosition);
    tween::Move(car, carEndPosition, 1s).Linear().OnUpdate([this] { TestCones(); });
    // Counted from the start of the drive, which itself takes 1 s: a draw of 1.4 s leaves the road
    // empty for 0.4 s. The lower bound keeps a pass from starting before the last one is due to
    // end.
    co_await Seconds(Random::Range(1.0F, 2.0F));

    Start(&Sublevel44::CarLoop);
  }

  /// The cones on the road are knocked over by the first car that comes near them.
  void TestCones() {
    // Lets the test through between ConeCor showing the cones and ConeHit swapping them for
    // coneAnim, so a car still driving past does not start ConeHit again.
    if (!coneObj->IsActive() || coneAnim->IsActive()) return;
    // Depth is left out. With the cones at (2, -1) and the car at (5, 3) the gap is (-3, -4), of
    // length 5, which is a hit; a length of exactly 6 is not.
    const Vec3 apart = PositionOf(coneObj) - PositionOf(car);
    if (Length(Vec2(apart.x, apart.y)) < kConeReach) Start(&Sublevel44::ConeHit);
  }

  /// Once the pass under way, if any, is over.
  Until CarIsStill() {
    return {[this] { return !tween::IsTweening(car); }};
  }

  // Scene 1: the road

  Sequence Scene1StartSequence() {
    PlayLooping(character, MAIN_WALK);
    character->WalkTo(girlScene1WalkPosition, 3s, true);
    co_await 3s;

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    Say(character, "Drone2_1_MAINGIRL_1", 2s);
    co_await 1s;

    Offer({Picture(speedSprite, &Sublevel44::SpeedCor), Picture(coneSprite, &Sublevel44::ConeCor)});
  }

  Sequence SpeedCor() {
    Detach(MainCamera());
    // Comes before the wait on CarIsStill: it prevents the next pass but leaves the drive under
    // way to finish. With the loop still alive, another car could set off after the wait.
    Stop(&Sublevel44::CarLoop);
    PlayLooping(character, "Drone Level/idle_with_banner");
    co_await CarIsStill();

    Hide(car);
    PlayLooping(character, "Drone Level/4_walkwithbanner");
    character->WalkTo(girlBannerDropPosition, 0.4s, true);
    co_await 0.4s;

    co_await PlayOnce(character, "Drone Level/4_putbanner");

    MarkRightAndAdvance();
    HideBar();
    PlayLooping(deerMom, "Drone Level/idle_happy");
    PlayLooping(deerkid, "Drone Level/idle_happy");
    co_await 1s;

    PlayLooping(deerkid, "Drone Level/walk_happy");
    tween::Move(deerkid, PositionOf(deerMom) + Vec3(2, 0, 0), 1s).Linear();
    co_await 1s;

    hearts->Play();
    PlayLooping(deerkid, "Drone Level/idle_happy");
    // The camera was detached at the start of this branch and stayed behind; now it goes with her
    // on the 6 s walk to scene 2.
    Attach(MainCamera(), character);
    PlayLooping(character, MAIN_WALK);
    character->WalkTo(girlScene2WalkPosition, 6s, true);
    co_await 6s;

    Start(&Sublevel44::Scene2StartSequence);
  }

  Sequence ConeCor() {
    Detach(MainCamera());
    Stop(&Sublevel44::CarLoop);
    PlayLooping(character, "Drone Level/idle_with_cone");
    co_await CarIsStill();

    PlayLooping(character, "Drone Level/4_walkwithtrafficcones");
    character->WalkTo(girlConeDropPosition, 1s, true);
    co_await 1s;

    co_await PlayOnce(character, "Drone Level/4_puttrafficcones");

    PlayLooping(deerMom, "Drone Level/idle_happy");
    PlayLooping(deerkid, "Drone Level/idle_happy");
    // Arms TestCones, but with the traffic stopped nothing can hit the cones until CarLoop starts
    // again, after her 1 s walk back.
    Show(coneObj);
    PlayLooping(character, SCARED_WALK, 2);
    character->WalkTo(girlScene1WalkPosition, 1s, true);
    co_await 1s;

    PlayLooping(character, MAIN_HAPPY_IDLE);
    // The sequence ends here without a result; the first car within reach of the cones brings it.
    Start(&Sublevel44::CarLoop);
  }

  Sequence ConeHit() {
    Hide(coneObj);
    Show(coneAnim);
    PlayLooping(deerMom, "Drone Level/idle_sad");
    PlayLooping(deerkid, "Drone Level/idle_sad");
    PlayLooping(character, MAIN_ANGRY_IDLE);
    co_await WrongThenFail();
  }

  // Scene 2: the fire

  Sequence Scene2StartSequence() {
    // PepperCor adds 1 to this, making 1.92, and ExtinguisherCor takes it to 0, so each start of
    // the scene sets it again.
    SetScale(fire, 0.92F);
    PlayLooping(character, MAIN_AFRAID);
    co_await 1s;

    Offer({Picture(extinguisherSprite, &Sublevel44::ExtinguisherCor), Picture(petrolSprite, &Sublevel44::PepperCor)});
  }

  Sequence ExtinguisherCor() {
    PlayLooping(character, "Drone Level/5_extinguisher");
    extinguisherParticles->Play();
    co_await 1s;

    tween::Scale(fire, 0, 3s);
    // The patches appear one after another, 0.3 s each; ten of them would fill the 3 s the fire
    // takes to shrink. Each child needs a Sprite, which both loops fade.
    for (const auto& foam : extinguisherSoap->Children()) {
      Show(foam.get());
      tween::Fade(foam->Get<Sprite>(), 1, 0.3s);
      co_await 0.3s;
    }

    extinguisherParticles->Stop();
    PlayLooping(mom, "Drone Level/mother2_idle_happy");
    PlayLooping(baby, "Drone Level/happy");
    PlayLooping(character, MAIN_HAPPY_IDLE);
    for (const auto& foam : extinguisherSoap->Children()) tween::Fade(foam->Get<Sprite>(), 0, 2s);
    co_await RightThenSuccess(2s);
  }

  Sequence PepperCor() {
    co_await (PlayOnce(character, "Kitchen Level/Level 2/2_eat_pepper2") * 0.75F);

    breatParticles->Play();
    tween::Scale(fire, 1, 1s).Relative();
    // The rest of the same clip, after the 0.75 waited above; her breath plays during this last
    // quarter.
    co_await (AnimationOf(character) * 0.25F);

    breatParticles->Stop();
    co_await 1s;

    co_await WrongThenContinue();
  }
};

REGISTER_COMPONENT(Sublevel44);

}  // namespace
}  // namespace penny
