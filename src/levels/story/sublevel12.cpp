/*
 * Stages a chase in which the thief twice blocks the way and a picked picture decides how she gets
 * past. Dodging the nails or hammering them flat leads through ChaseToTheOil to the sponge and
 * wood choice; the magnet ends in Fail, the wood in WoodFail and the sponge in Success. Two saved
 * positions link the steps: camLocalPosition, which FollowHer needs, and characterAtWoodPosition,
 * which StartSequenceScene3 needs. When she has to stop, tween::Kill cuts her glide short while
 * the thief's runs on.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// A jewel thief runs off along the canal, and empties his pockets into Penny's path: first nails, then oil.
class Sublevel12 final : public SubLevel {
 public:
  Sublevel12() { NameScenes(&Sublevel12::Intro, &Sublevel12::StartSequenceScene3); }

 private:
  static constexpr float kMagnetCatchChance = 0.1F;
  static constexpr Color kSoakedSponge{100 / 255.0F, 100 / 255.0F, 100 / 255.0F, 1};

  Ref<Character> character{this, "character"};
  Ref<Skeleton> thief{this, "thief"};
  Ref<Node> girlScene1WalkPosition{this, "girlScene1WalkPosition"};
  Ref<Node> girlScene2WalkPosition{this, "girlScene2WalkPosition"};
  Ref<Node> thiefScene1RunPosition{this, "thiefScene1RunPosition"};
  Ref<Node> thiefScene2RunPosition{this, "thiefScene2RunPosition"};
  Ref<Node> thiefScene3RunPosition{this, "thiefScene3RunPosition"};
  Ref<Node> thiefScene4RunPosition{this, "thiefScene4RunPosition"};
  Field<Art> nailTopSprite{this, "nailTopSprite"};
  Field<Art> magnetSprite{this, "magnetSprite"};
  Field<Art> dodgeSprite{this, "dodgeSprite"};
  Field<Art> hammerSprite{this, "hammerSprite"};
  Field<Art> spongeSprite{this, "spongeSprite"};
  Field<Art> woodSprite{this, "woodSprite"};
  /// Four markers. The first stands for wherever she is when she sets off.
  Field<std::vector<Handle<Node>>> dodgePath{this, "dodgePath"};
  Ref<Node> magnet{this, "magnet"};
  Ref<Node> oilBottle{this, "oilBottle"};
  Ref<Node> oilWaste{this, "oilWaste"};
  Ref<Sprite> sponge{this, "sponge"};
  Ref<Node> nails{this, "nails"};
  Ref<Node> glass_shards{this, "glass_shards"};
  Ref<Node> wood{this, "wood"};
  Ref<Node> glue{this, "glue"};
  Ref<Node> hammer{this, "hammer"};
  Ref<Node> jewelery_box{this, "jewelery_box"};
  Ref<Node> nailDropPosition{this, "nailDropPosition"};
  Ref<Node> bottleDropPosition{this, "bottleDropPosition"};
  Ref<Node> glassDropPosition{this, "glassDropPosition"};

  Vec3 camLocalPosition{};
  Vec3 characterAtWoodPosition{};

  // The nail scene has index 0 and offers the hammer for a video, so a reward there flattens the
  // nails; with another index GlueCor runs.
  void VideoRewardChoice() override { Start(currentSublevel == 0 ? &Sublevel12::HammerCor : &Sublevel12::GlueCor); }

  // at() checks the index and throws std::out_of_range, so a path of fewer than four markers stops
  // both the dodge and the hammer answer, which read index 3.
  Vec3 DodgePoint(size_t index) const { return PositionOf(dodgePath->at(index)); }

  // Attach comes first because localPosition is relative to the parent. Writing the saved offset
  // back gives the same framing wherever the camera was left while detached.
  void FollowHer() {
    Attach(MainCamera(), character);
    MainCamera().node->localPosition = camLocalPosition;
  }

  /// She makes for `station`, and the thief for a point `lead` beyond it.
  void Chase(NodeArg station, Seconds herTime, float lead, Seconds hisTime) {
    Glide(character, station, herTime);
    Glide(thief, PositionOf(station) + Vec3(lead, 0, 0), hisTime);
  }

  /// Both the prop and its landing place have travelled with the thief until now.
  static void Drop(NodeArg prop, NodeArg landing) {
    // Both are let go before the jump, so the thief's run, which is still going on, moves neither
    // the target nor the prop in flight.
    Detach(landing);
    Detach(prop);
    Show(prop);
    tween::Jump(prop, landing, 3, 1, 0.3s);
  }

  // The chase begins

  Sequence Intro() {
    co_await Say(character, "ThiefSimple2_1_MAINGIRL_1", 2s);

    PlayLooping(character, "idles/run");
    character->MoveTo(girlScene1WalkPosition, [this] {
      Say(character, "ThiefSimple2_1_MAINGIRL_2", 1s);
      Start(&Sublevel12::StartSequenceScene1);
    });
  }

  Sequence StartSequenceScene1() {
    // Has to be read before Detach: afterwards the local position would be measured against
    // something else, and FollowHer would restore the wrong framing.
    camLocalPosition = MainCamera().node->localPosition;
    Detach(MainCamera());
    PlayLooping(character, MAIN_ANGRY_IDLE);
    co_await 0.5s;

    PlayLooping(thief, "04/afraid_walk");
    Glide(thief, thiefScene1RunPosition, 1s);
    co_await 0.5s;

    PlayLooping(character, "idles/run");
    character->MoveTo(girlScene2WalkPosition, Call(&Sublevel12::StartSequenceScene2));
  }

  // The nails

  Sequence StartSequenceScene2() {
    FollowHer();
    Chase(thiefScene2RunPosition, 2s, 2, 2s);
    co_await 0.8s;

    // Cuts her 2 second glide off at 0.8 seconds. The thief has his own tween and runs on to 2
    // units beyond the station.
    tween::Kill(character);
    Say(character, "ThiefSimple2_1_MAINGIRL_3", 2s);
    PlayLooping(character, MAIN_ANGRY_IDLE);
    ScatterNails();
    co_await 1s;

    Offer({Picture(magnetSprite, &Sublevel12::MagnetCor), Picture(dodgeSprite, &Sublevel12::DodgeCor),
           ForVideo(hammerSprite)});
  }

  // Both nodes are detached first, so the landing spots stay put whatever their old parent does.
  // Each nail lands within 3 units sideways and 1 unit up or down of the drop point: with that at
  // x = 10, between 7 and 13.
  void ScatterNails() {
    Detach(nailDropPosition);
    Detach(nails);
    Show(nails);
    for (const auto& nail : nails->Children()) {
      const Vec3 offset{Random::Range(-3.0F, 3.0F), Random::Range(-1.0F, 1.0F), 0};
      tween::Jump(*nail, PositionOf(nailDropPosition) + offset, 2, 2, 0.7s);
      tween::Rotate(*nail, Vec3(0, 0, Random::Range(0, 360)), 0.8s);
    }
  }

  Sequence MagnetCor() {
    PlayLooping(character, MAIN_HAPPY_IDLE);
    PopTo(magnet, 1);
    co_await 1s;

    // About one nail in ten flies to the magnet; the others hop and land where they were. The
    // waits are shorter than the tweens, so the nails set off one after another and overlap: ten
    // misses take 1 second in all, though one hop lasts 2.
    for (const auto& nail : nails->Children()) {
      if (Random::Value() < kMagnetCatchChance) {
        tween::Move(*nail, PositionOf(magnet) + Vec3(Random::Range(-1.0F, 1.0F), -1.5, 0), 1.5s).Eased(Ease::OutExpo);
        tween::Rotate(*nail, Vec3(0), 1.5s).Eased(Ease::OutExpo);
        co_await 0.2s;
      } else {
        tween::Jump(*nail, *nail, 0.2F, 1, 2s).Eased(Ease::InOutExpo);
        co_await 0.1s;
      }
    }

    PlayLooping(character, MAIN_ANGRY_IDLE);
    MarkWrong();
    co_await 0.5s;

    HideBar();
    Fail();
  }

  Sequence DodgeCor() {
    Detach(MainCamera());
    PlayLooping(character, "idles/run");
    // The two 1 second waits below add up to the path's 2 seconds, so she has arrived before
    // ChaseToTheOil moves her again. The right mark falls halfway along.
    tween::Path(character, {PositionOf(character), DodgePoint(1), DodgePoint(2), DodgePoint(3)}, 2s).Linear();
    co_await 1s;

    MarkRightAndAdvance();
    co_await 1s;

    HideBar();
    co_await ChaseToTheOil();

    Start(&Sublevel12::StartSequenceScene3);
  }

  Sequence HammerCor() {
    Detach(MainCamera());
    co_await PopTo(hammer, 0.8F);

    PlayLooping(character, MAIN_HAPPY_IDLE);
    // Each blow is awaited because the nails share one hammer. At 0.1 seconds a nail, twenty nails
    // take 2 seconds.
    for (const auto& nail : nails->Children()) co_await HammerFlat(*nail);

    PopAway(hammer);
    MarkRightAndAdvance();
    HideBar();
    PlayLooping(character, "idles/run");
    co_await Glide(character, DodgePoint(3), 1.5s);

    co_await ChaseToTheOil();

    // Goes straight to the choice, where DodgeCor starts StartSequenceScene3: she already stands
    // on the spot where that sequence would place her.
    OfferSpongeAndWood();
  }

  Sequence HammerFlat(NodeArg nail) {
    PlaceAt(hammer, PositionOf(nail) + Vec3(0, 2, 0));
    SetRotation(hammer, Vec3(0));
    SetRotation(nail, Vec3(0));
    tween::MoveY(hammer, PositionOf(nail).y, 0.1s);
    tween::Rotate(hammer, {0, 0, -15}, 0.1s);
    co_await 0.05s;

    // Changed halfway through the 0.1 second blow. The other half is waited out too, so the
    // hammer's tweens have had their time before the next call places it above another nail.
    nail->Get<Sprite>()->sprite = nailTopSprite;
    co_await 0.05s;
  }

  // The oil

  Sequence ChaseToTheOil() {
    FollowHer();
    Say(character, "ThiefSimple2_2_MAINGIRL_1", 1s);
    Chase(thiefScene3RunPosition, 2s, 10, 3s);
    co_await 1.5s;

    tween::Kill(character);
    // Saved right after the kill, when she has stopped short of the station; the glide's own
    // target would be too far on.
    characterAtWoodPosition = PositionOf(character);
    PlayLooping(character, MAIN_ANGRY_IDLE);
    Drop(oilBottle, bottleDropPosition);
    tween::Rotate(oilBottle, {0, 0, -90}, 0.3s);
    co_await 0.4s;

    tween::Scale(oilWaste, 2, 1s).Linear();
    co_await 1s;
  }

  // Undoes what WoodCor and WoodFail leave behind: a tilted plank in plain view, and her beyond
  // the oil. The plank's position needs no reset, because WoodCor sets it before showing the
  // plank.
  Sequence StartSequenceScene3() {
    SetRotation(wood, Vec3(0));
    PlaceAt(character, characterAtWoodPosition);
    PlayLooping(character, MAIN_ANGRY_IDLE);
    Hide(wood);
    OfferSpongeAndWood();
    co_return;
  }

  void OfferSpongeAndWood() {
    Offer({Picture(spongeSprite, &Sublevel12::SpongeCor), Picture(woodSprite, &Sublevel12::WoodCor)});
  }

  Sequence SpongeCor() {
    Detach(sponge);
    co_await character->Throw(sponge, oilWaste, 1, 1, 0.3s);

    tween::Scale(oilWaste, 0, 2s);
    tween::Scale(sponge, 2, 2s);
    tween::Tint(sponge, kSoakedSponge, 2s);
    co_await 1s;

    MarkRight();
    co_await 1s;

    HideBar();
    PlayLooping(character, "idles/run");
    Chase(thiefScene4RunPosition, 5s, 10, 6s);
    co_await 4s;

    PlayLooping(character, MAIN_ANGRY_IDLE);
    Drop(jewelery_box, glassDropPosition);
    co_await 0.3s;

    Say(character, "ThiefSimple2_2_MAINGIRL_2", 3s);
    // Stops her 4.3 seconds into a 5 second glide, short of the station, while the thief's 6
    // second glide goes on.
    tween::Kill(character);
    co_await 2s;

    Success();
  }

  Sequence WoodCor() {
    // Splits the clip around the plank's appearance: with a 3 second clip it shows at 2 seconds
    // and she starts running at 3.
    co_await (PlayOnce(character, "lv2_2/wood") * 2 / 3);

    PlaceAt(wood, PositionOf(oilWaste) + Vec3(2, -2, 0));
    Show(wood);
    PlayClip(Clips::WoodHit2);
    co_await (AnimationOf(character) / 3);

    PlayLooping(character, "idles/run");
    character->MoveTo(PositionOf(character) + Vec3(5, 0, 0), Call(&Sublevel12::WoodFail));
  }

  Sequence WoodFail() {
    // Relative, so the plank slides 20 units on from where WoodCor laid it. The delay lets her
    // fall begin first.
    tween::MoveX(wood, 20, 0.8s).Relative().Delay(0.2s);
    tween::Rotate(wood, {0, 0, 45}, 0.4s).Linear().Delay(0.2s);
    PlayOnce(character, "scenario02/Fall_down2");
    co_await 1s;

    MarkWrong();
    co_await 0.5s;

    HideBar();
    ShowContinue();
  }

  /// What a video's reward does once the nails are behind her. No choice asks for one there.
  Sequence GlueCor() {
    SetScale(glue, 0);
    PopTo(glue, 1.5F);
    co_await 0.5s;

    Glide(glass_shards, PositionOf(glassDropPosition) + Vec3(0, 3, 0), 1.5s);
    // The shards go to their parent's origin while the parent itself glides, so the pieces draw
    // together on the way to a point 3 units above the drop position.
    for (const auto& shard : glass_shards->Children()) {
      tween::MoveLocal(*shard, Vec3(0), 1.5s).Linear();
      tween::RotateLocal(*shard, Vec3(0), 1.5s).Linear();
    }
    co_await 1.5s;
  }
};

REGISTER_COMPONENT(Sublevel12);

}  // namespace
}  // namespace penny
