/*
 * Plays three linked kitchen scenes as coroutines, each ending in an offer of two pictures.
 * KnifeCor starts scene 2, CleanSprite starts scene 3 and CorkCor ends in success. CatCor fails,
 * while PlasterCor and WrenchCor end in WrongThenContinue. Tweens run beside the sequence that
 * starts them, so the waits after a movement have to add up to its length where the next step
 * needs it finished.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// A wordless morning in the kitchen: a rat at the cheese, a broken plate, and a tap that shoots off.
class Sublevel41 final : public SubLevel {
 public:
  Sublevel41() {
    NameScenes(&Sublevel41::Scene1StartSequence, &Sublevel41::Scene2StartSequence, &Sublevel41::Scene3StartSequence);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> rat{this, "rat"};
  Ref<Skeleton> cat{this, "cat"};
  Ref<Skeleton> plate{this, "plate"};
  Ref<Node> plateSlidePosition{this, "plateSlidePosition"};
  Ref<Node> ratEnterPosition{this, "ratEnterPosition"};
  Ref<Node> ratCheesePosition{this, "ratCheesePosition"};
  Ref<Node> girlScene2WalkPosition{this, "girlScene2WalkPosition"};
  Ref<Node> girlScene3WalkPosition{this, "girlScene3WalkPosition"};
  Ref<Node> girlStartPosition{this, "girlStartPosition"};
  Field<Art> catSprite{this, "catSprite"};
  Field<Art> knifeSprite{this, "knifeSprite"};
  Field<Art> plasterSprite{this, "plasterSprite"};
  Field<Art> cleanSprite{this, "cleanSprite"};
  Field<Art> wrenchSprite{this, "wrenchSprite"};
  Field<Art> corkSprite{this, "corkSprite"};
  Ref<Node> plateTransform{this, "plateTransform"};
  Ref<Node> cheese{this, "cheese"};
  Ref<Node> faucet{this, "faucet"};
  Ref<Node> cork{this, "cork"};
  Ref<Node> waterExplosion{this, "waterExplosion"};
  Ref<Node> waterExplosionLoop{this, "waterExplosionLoop"};

  // Scene 1: the rat at the cheese

  Sequence Scene1StartSequence() {
    // The glide runs on while the sequence goes ahead: the 0.4 s and 1.6 s below make up its 2 s,
    // so the rat starts eating as it arrives.
    Glide(rat, ratCheesePosition, 2s);
    co_await 0.4s;

    PlayLooping(character, MAIN_AFRAID);
    co_await 1.6s;

    PlayLooping(rat, "Eating");
    co_await 1s;

    Offer({Picture(catSprite, &Sublevel41::CatCor), Picture(knifeSprite, &Sublevel41::KnifeCor)});
  }

  Sequence CatCor() {
    Show(cat);
    co_await (AnimationOf(cat) / 2);

    Hide(cheese);
    PlayLooping(rat, "Afraid");
    co_await 0.2s;

    tween::Jump(cat, PositionOf(cat) + Vec3(-11, -6.36F, 0), 1.2F, 2, 1s).Linear();
    co_await 1s;

    co_await WrongThenFail();
  }

  Sequence KnifeCor() {
    // The rat takes fright a quarter into the knife clip and bolts at the half. The second wait
    // can still measure the clip by AnimationOf(character), because only the rat's animation
    // changes in between.
    co_await (PlayOnce(character, "Kitchen Level/Level 1/1_knife_all") / 4);

    PlayLooping(rat, "Afraid");
    TurnAround(rat);
    co_await (AnimationOf(character) / 4);

    PlayLooping(rat, "Escape");
    Glide(rat, ratEnterPosition, 1s);
    PlayLooping(character, MAIN_HAPPY_IDLE);
    MarkRightAndAdvance();
    HideBar();
    co_await 0.1s;

    Glide(plateTransform, plateSlidePosition, 0.3s);
    co_await 0.3s;

    tween::MoveX(MainCamera(), 3, 0.4s).Relative();
    tween::MoveY(MainCamera(), -3, 0.4s).Relative();
    PlayLooping(character, MAIN_ANGRY_IDLE);
    Detach(cheese);
    // The cheese falls for 0.7 s, then hops one unit to the right for 0.8 s. The wait below is 1
    // s, so scene 2 starts while it is still hopping. The callback holds a handle and tests it, so
    // a cheese that is gone by then is left alone.
    tween::MoveY(cheese, PositionOf(plate).y, 0.7s).Eased(Ease::InQuad).OnComplete([wedge = Handle(&*cheese)] {
      if (wedge) tween::Jump(*wedge, PositionOf(*wedge) + Vec3(1, 0, 0), 0.4F, 3, 0.8s).Linear();
    });
    Hide(plateTransform);
    Show(plate);
    co_await 1s;

    Start(&Sublevel41::Scene2StartSequence);
  }

  // Scene 2: the broken plate, and the tap

  Sequence Scene2StartSequence() {
    // Sets her place and pose afresh, so the scene does not depend on where KnifeCor left her.
    PlaceAt(character, girlStartPosition);
    PlayLooping(character, MAIN_ANGRY_IDLE);
    co_await NextFrame{};

    Offer({Picture(cleanSprite, &Sublevel41::CleanSprite), Picture(plasterSprite, &Sublevel41::PlasterCor)});
  }

  Sequence CleanSprite() {
    co_await (PlayOnce(character, "Kitchen Level/Level 1/2_cleaning_broken_plate") / 6);

    // The cheese goes into the pan with the pieces.
    Hide(plate, cheese);
    co_await (AnimationOf(character) * 5 / 6);

    PlayLooping(character, MAIN_HAPPY_IDLE);
    MarkRightAndAdvance();
    HideBar();
    co_await 0.6s;

    PlayLooping(character, MAIN_WALK);
    character->WalkTo(girlScene3WalkPosition, 1s, true);
    co_await 1s;

    co_await PlayOnce(character, "Kitchen Level/Level 1/3_open thefaucent");

    PlayLooping(character, "Kitchen Level/Level 1/3_cleanning_veggies_loop");
    co_await 1s;

    // There is no Relative() here: 30 is the height the faucet ends at, whereas the camera moves
    // in KnifeCor are distances.
    tween::MoveY(faucet, 30, 1s).Eased(Ease::OutExpo);
    Show(waterExplosion, waterExplosionLoop);
    PlayLooping(character, MAIN_AFRAID);
    Start(&Sublevel41::Scene3StartSequence);
  }

  Sequence PlasterCor() {
    PlayLooping(character, MAIN_WALK);
    character->WalkTo(girlScene2WalkPosition, 1s, true);
    co_await 1s;

    co_await PlayOnce(character, "Kitchen Level/Level 1/2_paste");

    co_await WrongThenContinue();
  }

  // Scene 3: the burst pipe

  Sequence Scene3StartSequence() {
    // WrenchCor leaves the jet larger, 1.9 wide and 1.35 high when it grows from 1, so each start
    // of the scene puts it back.
    waterExplosionLoop->localScale = Vec3(1);
    PlayLooping(character, MAIN_AFRAID);
    co_await 1s;

    Offer({Picture(corkSprite, &Sublevel41::CorkCor), Picture(wrenchSprite, &Sublevel41::WrenchCor)});
  }

  Sequence CorkCor() {
    // The last quarter of the clip is cut: the happy idle replaces it as the water goes and the
    // cork node appears.
    co_await (PlayOnce(character, "Kitchen Level/Level 1/3_using_a_cork") * 3 / 4);

    PlayLooping(character, MAIN_HAPPY_IDLE);
    Hide(waterExplosion, waterExplosionLoop);
    Show(cork);
    co_await RightThenSuccess();
  }

  Sequence WrenchCor() {
    co_await PlayOnce(character, "Kitchen Level/Level 1/3_using_wrench_all");

    PlayLooping(character, "Kitchen Level/Level 1/3_using_wrench_loop");
    // The jet widens from the split more than it climbs, so it stays under the bar at the top.
    tween::Scale(waterExplosionLoop, Vec3(0.9F, 0.35F, 0), 3s).Relative().Linear();
    co_await 3s;

    Hide(waterExplosion);
    // Keeps the node hidden for a frame; without this wait, hiding and showing would fall in the
    // same frame and cancel out.
    co_await NextFrame{};

    Show(waterExplosion);
    PlayLooping(character, "Kitchen Level/Level 1/3_sad");
    co_await WrongThenContinue();
  }
};

REGISTER_COMPONENT(Sublevel41);

}  // namespace
}  // namespace penny
