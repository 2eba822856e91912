/*
 * Plays a three-scene level from coroutines and tweens, with start sequences that offer two
 * pictures and a sequence for each choice. Many moves are started without being awaited, so
 * several outlive the step that began them: the rolling tyre, the camera, and the fires that
 * StartFires lights one by one beside the main story. Code that reuses a node therefore kills its
 * old tweens first. The camera's resting place is stored in the first scene and put back in the
 * second, and both chases go through Chase.
 */
#include "core/level/hydrant.h"
#include "core/level/script.h"

namespace penny {
namespace {

/// Penny's car gets a flat, the old tyre runs away from her, and the tree that stops it catches fire.
class Sublevel19 final : public SubLevel {
 public:
  Sublevel19() {
    NameScenes(&Sublevel19::Scene1StartSequence, &Sublevel19::Scene2StartSequence, &Sublevel19::Scene3StartSequence);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> animatedTire{this, "animatedTire"};
  Ref<Skeleton> racoon{this, "racoon"};
  Ref<Skeleton> tree{this, "tree"};
  Refs<Node> tires{this, "tires"};
  Ref<Sprite> frontTireRenderer{this, "frontTireRenderer"};
  Ref<Sprite> thunderRenderer{this, "thunderRenderer"};
  Ref<Sprite> hydrantRenderer{this, "hydrantRenderer"};
  Field<Art> tireFlat{this, "tireFlat"};
  Field<Art> girlCarCrashed{this, "girlCarCrashed"};
  Field<Art> otherCarCrashed{this, "otherCarCrashed"};
  Field<Art> hydrantBroken{this, "hydrantBroken"};
  Field<Art> hydrantNormal{this, "hydrantNormal"};
  Field<Art> lightsSprite{this, "lightsSprite"};
  Field<Art> racoonSprite{this, "racoonSprite"};
  Field<Art> lightningSprite{this, "lightningSprite"};
  Field<Art> skateSprite{this, "skateSprite"};
  Field<Art> hydrantSprite{this, "hydrantSprite"};
  Field<Art> rainSprite{this, "rainSprite"};
  Ref<Node> girlCar{this, "girlCar"};
  Ref<Sprite> girlCarRenderer{this, "girlCarRenderer"};
  Ref<Node> otherCar{this, "otherCar"};
  Ref<Sprite> otherCarRenderer{this, "otherCarRenderer"};
  Ref<Node> girlStartPosition{this, "girlStartPosition"};
  Ref<Node> carFlatPosition{this, "carFlatPosition"};
  Ref<Node> racoonBringPosition{this, "racoonBringPosition"};
  Ref<Node> tireMovePosition{this, "tireMovePosition"};
  Ref<Node> tireChaseStartPosition{this, "tireChaseStartPosition"};
  Ref<Node> hydrantCap{this, "hydrantCap"};
  Refs<Node> treeFires{this, "treeFires"};
  Ref<Node> carLight{this, "carLight"};
  Ref<Node> crashSmoke{this, "crashSmoke"};
  Ref<Node> treeFallSmoke{this, "treeFallSmoke"};
  Ref<Node> girlFallSmoke{this, "girlFallSmoke"};
  Ref<Node> girlDownWithWater{this, "girlDownWithWater"};
  Ref<Node> waterSplash{this, "waterSplash"};
  Ref<Node> waterSplashLoop{this, "waterSplashLoop"};
  Ref<Node> rain{this, "rain"};
  // Set by Scene1StartSequence once the camera is off the car, and read by Scene2StartSequence, so
  // the first scene has to have run before.
  Vec3 cameraStartPosition{};

  // Scene 1: the flat tyre

  Sequence Scene1StartSequence() {
    // These spins run until they are killed below, when the car stops.
    for (const auto& wheel : tires) Spin(wheel, -180);
    tween::Move(girlCar, carFlatPosition, 2s).Linear();
    // The drive is linear and takes 2s, so at 1.9s the car has covered 95% of the way when the
    // skid sets in.
    co_await 1.9s;

    // Cut loose before the skid so that the camera stays where it is while the car slides on. The
    // place is kept because the chase in the second scene moves the camera away.
    Detach(MainCamera());
    cameraStartPosition = PositionOf(MainCamera());
    PlayLooping(character, "car/drive_scared");
    for (const auto& wheel : tires) {
      // The spin has to be killed before the rotation is set to zero, or its next step would turn
      // the wheel again.
      tween::Kill(wheel);
      wheel->localRotation = Vec3(0);
    }
    PlayClip(Clips::CarSkid);
    frontTireRenderer->sprite = tireFlat;
    // OutBack shoots a little past the end and comes back, which gives the car a lurch as it halts
    // 1 unit further on.
    tween::Move(girlCar, PositionOf(girlCar) + Vec3(1, 0, 0), 1s).Eased(Ease::OutBack);
    co_await 1s;

    co_await Say(character, "Car1_1_MAINGIRL_1", 2s);

    Offer({Picture(lightsSprite, &Sublevel19::LightsCor), Picture(racoonSprite, &Sublevel19::RacoonCor)});
  }

  Sequence LightsCor() {
    SetAnimationState(SkeletonOf(character), "car/drive_scared", true, true, 1);
    Show(carLight, otherCar);
    // The other car needs 1s, and the waits of 0.4s and 0.6s add up to it: the crash is heard 0.6s
    // before the car arrives, and the smoke and the dented pictures appear on arrival.
    tween::Move(otherCar, PositionOf(carFlatPosition) + Vec3(7, 0.5F, 0), 1s).Linear();
    co_await 0.4s;

    PlayClip(Clips::CarCrash);
    co_await 0.6s;

    Show(crashSmoke);
    girlCarRenderer->sprite = girlCarCrashed;
    otherCarRenderer->sprite = otherCarCrashed;
    // Both cars are thrown 1 unit to the left with the same length and easing, so the gap between
    // them stays the same.
    tween::Move(otherCar, PositionOf(otherCar) - Vec3(1, 0, 0), 1s).Eased(Ease::OutBack);
    tween::Move(girlCar, PositionOf(girlCar) - Vec3(1, 0, 0), 1s).Eased(Ease::OutBack);
    co_await 2s;

    MarkWrong();
    co_await 1s;

    HideBar();
    Fail();
  }

  Sequence RacoonCor() {
    // Read before the glide, because this is where the animal goes back to once it has delivered.
    const Vec3 racoonHome = PositionOf(racoon);
    Show(racoon);
    co_await Glide(racoon, racoonBringPosition, 2.5s);

    SetOrder(character, 15);
    // Adds 0.1 to her present x scale and uses the sum as the new size at once: 0.4 becomes 0.5.
    // Together with the drawing order it brings her out in front.
    tween::Scale(character->origin, character->origin->localScale.x + 0.1F, 0s);
    PlayLooping(character, MAIN_HAPPY_IDLE);
    Say(character, "Car1_1_MAINGIRL_2", 1.5s);
    MarkRightAndAdvance();
    HideBar();
    SetAnimationState(SkeletonOf(racoon), "move3", true, true, 1);
    co_await 1.5s;

    SetRotation(racoon, Vec3(0));
    PlayLooping(racoon, "movewithoutfood");
    // The way home takes 3s but the next scene starts after 2s, so the animal is still walking for
    // that scene's first second.
    Glide(racoon, racoonHome, 3s);
    // The wheel on the car gives way to a separate animated tyre. The hidden one keeps its place,
    // which the next scene uses as the starting point of the jump.
    Hide(frontTireRenderer);
    Show(animatedTire);
    PlayLooping(character, "car/tire");
    co_await 2s;

    Start(&Sublevel19::Scene2StartSequence);
  }

  // Scene 2: the runaway tyre

  Sequence Scene2StartSequence() {
    Hide(girlFallSmoke);
    // After RollerCor the tyre can still be spinning and rolling from its 9s glide. Without this,
    // the old moves would pull it off the spot it is put on next.
    tween::Kill(animatedTire);
    PlaceAt(animatedTire, frontTireRenderer);
    PlayClip(Clips::CartoonBoing);
    Spin(animatedTire, -180);
    // Four hops, 1 unit high, in 2s. Landing kills the tyre's tweens and so ends the spin; the
    // handle is checked first because the tyre may be gone by then.
    tween::Jump(animatedTire, tireChaseStartPosition, 1, 4, 2s).OnComplete([tire = Handle(&*animatedTire)] {
      if (tire) tween::Kill(*tire);
    });
    // Chase moves both the camera and Penny, so a second try starts with both back in place.
    PlaceAt(MainCamera(), cameraStartPosition);
    PlaceAt(character, girlStartPosition);
    PlayLooping(character, MAIN_AFRAID);
    co_await Say(character, "Car1_2_MAINGIRL_1", 2s);

    Offer({Picture(lightningSprite, &Sublevel19::LightningCor), Picture(skateSprite, &Sublevel19::RollerCor)});
  }

  /// She sets off after the tyre, which rolls on towards where it is going.
  void Chase(std::string_view animation, Seconds toTheTree, Seconds tireRoll) {
    PlayLooping(character, animation);
    // Nothing in here is awaited: the moves are started and the caller goes on at once. She heads
    // for a point 2.2 left of the tree and 1.5 above it, while the camera takes 6s whatever
    // lengths are passed. LightningCor gives her 6s and the tyre 11s, so the tyre would roll on
    // for 5s after she stops.
    Glide(character, PositionOf(tree) + Vec3(-2.2F, 1.5F, 0), toTheTree);
    tween::MoveX(MainCamera(), PositionOf(tree).x, 6s);
    // The landing in Scene2StartSequence has killed the first spin, so a new one is needed for the
    // roll.
    Spin(animatedTire, -180);
    Glide(animatedTire, tireMovePosition, tireRoll);
  }

  Sequence LightningCor() {
    Chase("car/run_afraid", 6s, 11s);
    co_await 3.5s;

    PlayClip(Clips::LightningBolt);
    co_await 0.5s;

    // The bolt comes 4s into moves of 6s, so both are stopped on the way. Her glide is stopped on
    // the origin node, not on the character itself.
    tween::Kill(character->origin);
    tween::Kill(MainCamera());
    // Made clear before it is shown; otherwise the flash would appear at whatever strength it last
    // had instead of rising to 0.7.
    tween::Fade(thunderRenderer, 0, 0s);
    // Runs beside this sequence and can last into the third scene, where RainCor stops it.
    Start(&Sublevel19::StartFires);
    Show(thunderRenderer);
    tween::Fade(thunderRenderer, 0.7F, 0.2s);
    co_await 0.2s;

    Show(treeFallSmoke);
    SetRotation(tree, {0, 0, -40});
    PlayOnce(tree, "fall");
    SetOrder(tree, 12);
    // The roll and the spin go first, since an 11s glide would work against the short hop back.
    tween::Kill(animatedTire);
    tween::Jump(animatedTire, PositionOf(animatedTire) - Vec3(2, 0, 0), 0.4F, 2, 1s);
    tween::Fade(thunderRenderer, 0, 0.4s);
    co_await 0.2s;

    Show(treeFallSmoke);
    Hide(thunderRenderer);
    // The tyre's place is read once, 0.2s into its hop. She walks to 2.2 units left of that point
    // and does not follow the tyre any further.
    co_await Glide(character, PositionOf(animatedTire) + Vec3(-2.2F, 0, 0), 2s);

    PlayLooping(character, MAIN_AFRAID);
    MarkRightAndAdvance();
    HideBar();
    Start(&Sublevel19::Scene3StartSequence);
  }

  /// The fires catch one after another, each at a size of its own.
  Sequence StartFires() {
    for (const auto& fire : treeFires) {
      Show(fire);
      // A fire grows for 3s but the next one follows after 0.5s to 1.5s, so several grow at once.
      // Lighting three takes between 1.5s and 4.5s in all.
      tween::Scale(fire, Random::Range(0.2F, 0.45F), 3s);
      co_await Seconds(Random::Range(0.5F, 1.5F));
    }
  }

  Sequence RollerCor() {
    Chase("car/roller_sh", 4s, 9s);
    co_await 3s;

    PlayClip(Clips::CartoonWhistleDownLong);
    const Seconds brace = PlayOnce(character, "car/roller_sh_afraid");
    co_await brace;

    PlayLooping(character, "car/roller_afraid");
    // Her glide takes 4s and 3s have passed, so the crash must wait at least one second more. A
    // 0.6s clip leaves 0.4s to wait; a 1.4s clip has used it up, and a single frame is enough.
    if (brace < 1s) {
      co_await (1s - brace);
    } else {
      co_await NextFrame{};
    }

    // Two loops of a yoyo are one swing out and one back: 10 degrees over in 0.1s and upright
    // again in another 0.1s.
    tween::Rotate(tree, {0, 0, -10}, 0.1s).Loops(2, Loop::Yoyo);
    PlayClip(Clips::CartoonBoing);
    PlayOnce(character, "car/land");
    Show(girlFallSmoke);
    co_await 1s;

    MarkWrong();
    co_await 1s;

    HideBar();
    ShowContinue();
  }

  // Scene 3: the burning tree

  Sequence Scene3StartSequence() {
    PlayLooping(character, MAIN_AFRAID);
    Hide(girlDownWithWater);
    Show(character);
    // From here on the hydrant is made whole again: cap, picture and water. HydrantCor passes all
    // of these to OpenInHerFace, so a second try cannot count on how they were left.
    hydrantCap->localPosition = Vec3(-0.51F, 0.84F, 0);
    hydrantRenderer->sprite = hydrantNormal;
    Hide(waterSplash, waterSplashLoop);
    co_await Say(character, "Car1_3_MAINGIRL_1", 2s);

    Offer({Picture(rainSprite, &Sublevel19::RainCor), Picture(hydrantSprite, &Sublevel19::HydrantCor)});
  }

  Sequence RainCor() {
    // The fires that have not caught yet must not catch in the rain, nor those that are growing grow back.
    Stop(&Sublevel19::StartFires);
    for (const auto& fire : treeFires) tween::Kill(fire);
    PlayClip(Clips::Rain);
    Show(rain);
    co_await 0.4s;

    PlayLooping(character, MAIN_HAPPY_IDLE);
    Say(character, "Car1_3_MAINGIRL_2", 2s);
    // Shrinks the fires from whatever size they had reached. The old tweens are already dead, and
    // the wait has the same 2s, so the answer is marked when the tree is out.
    for (const auto& fire : treeFires) tween::Scale(fire, 0, 2s);
    co_await 2s;

    MarkRight();
    HideBar();
    co_await 1s;

    Hide(rain);
    // The sound of the rain ends with its picture, before the level is declared won.
    StopClips();
    Success();
  }

  Sequence HydrantCor() {
    // The hydrant's parts travel as one braced temporary, which lives until the whole co_await
    // expression is done and so outlasts the scene it is used in.
    co_await OpenInHerFace({*hydrantRenderer, hydrantBroken, hydrantCap, waterSplash, waterSplashLoop}, character,
                           girlDownWithWater);

    co_await WrongThenContinue();
  }
};

REGISTER_COMPONENT(Sublevel19);

}  // namespace
}  // namespace penny
