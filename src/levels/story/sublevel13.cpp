/*
 * Plays three scenes in a row, each with a choice of pictures that start coroutines. The shoe and
 * the statue lead on to the next scene, the oil and the rewarded key meet in WalkOut and succeed,
 * and the other answers end in a fail or a continue. Some of the guard's walks are started and not
 * awaited, so they run on beneath her steps. Scene openings set places and loops again, which lets
 * a scene start without the walk that leads to it.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// Jail: out of the cell, past the guard, and nobody gets left behind.
class Sublevel13 final : public SubLevel {
 public:
  Sublevel13() {
    NameScenes(&Sublevel13::Scene1StartSequence, &Sublevel13::Scene2StartSequence, &Sublevel13::Scene3StartSequence);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> black_man{this, "black_man"};
  Ref<Skeleton> cop{this, "cop"};
  Ref<Skeleton> racoon{this, "racoon"};
  Ref<Node> food{this, "food"};
  Ref<Node> jailDoorMainGirl{this, "jailDoorMainGirl"};
  Ref<Node> jailDoorBlackGuy{this, "jailDoorBlackGuy"};
  Ref<Node> scene2{this, "scene2"};
  Field<Art> racoonSprite{this, "racoonSprite"};
  Field<Art> shoeSprite{this, "shoeSprite"};
  Field<Art> cardCopSprite{this, "cardCopSprite"};
  Field<Art> statueSprite{this, "statueSprite"};
  Field<Art> bookClipSprite{this, "bookClipSprite"};
  Field<Art> oilSprite{this, "oilSprite"};
  Field<Art> keySprite{this, "keySprite"};
  Ref<Node> girlJailPosition{this, "girlJailPosition"};
  Ref<Node> girlScene2WP{this, "girlScene2WP"};
  Ref<Node> girlScene2Position{this, "girlScene2Position"};
  Ref<Node> girlScene3WP{this, "girlScene3WP"};
  Ref<Node> girlScene3Position{this, "girlScene3Position"};
  Ref<Node> girlHidePosition{this, "girlHidePosition"};
  Ref<Node> copWalkPosition{this, "copWalkPosition"};
  Ref<Node> copStartPosition{this, "copStartPosition"};
  Ref<Node> racoonWalkPosition{this, "racoonWalkPosition"};
  Ref<Node> girlExitPosition{this, "girlExitPosition"};
  Ref<Node> blackGuyExitPosition{this, "blackGuyExitPosition"};
  Ref<Node> copScene3Position{this, "copScene3Position"};

  // Needs no look at the current scene, because scene 3 is where this level offers a picture for a
  // video.
  void VideoRewardChoice() override { Start(&Sublevel13::KeyCor); }

  /// The camera ends up `lead` to her right.
  void SneakRound(NodeArg waypoint, NodeArg end, float lead) {
    tween::MoveX(MainCamera(), PositionOf(end).x + lead, 3s).Linear();
    tween::Path(character, {PositionOf(waypoint), PositionOf(end)}, 3s).Linear();
  }

  // Hands back a time for the caller to await, half a second longer than the slide itself. The
  // slide is relative: a second call on the same door would take it another 5 units.
  static Seconds SlideOpen(NodeArg door) {
    PlayClip(Clips::PrisonDoor);
    tween::MoveX(door, 5, 1s).Relative();
    return 1.5s;
  }

  // Scene 1: her cell

  Sequence Scene1StartSequence() {
    Attach(character, scene2);
    PlaceAt(character, girlJailPosition);
    PlayLooping(character, MAIN_AFRAID);
    co_await 1s;
    co_await Say(character, "Jail1_1_MAINGIRL_1", 2s);

    Offer({Picture(racoonSprite, &Sublevel13::RacoonCor), Picture(shoeSprite, &Sublevel13::ShoeCor)});
  }

  Sequence RacoonCor() {
    // Read before the racoon leaves, so that it can be sent home afterwards.
    const Vec3 den = PositionOf(racoon);
    co_await character->Throw(food, PositionOf(racoonWalkPosition) + Vec3(1, 0, 0), 5, 1, 0.4s);

    PlayLooping(character, MAIN_AFRAID);
    PlayClip(Clips::Racoon);
    co_await Glide(racoon, racoonWalkPosition, 3s);

    Hide(food);
    co_await PlayOnce(racoon, "eat");

    TurnBack(racoon);
    PlayLooping(racoon, "move");
    // Not awaited: the verdict comes after 2 of these 3 seconds, with the racoon still on its way.
    Glide(racoon, den, 3s);
    PlayLooping(character, MAIN_ANGRY_IDLE);
    co_await 2s;

    co_await WrongThenFail();
  }

  Sequence ShoeCor() {
    // Runs beneath the whole theft and escape. The waits below add up to 8.5 seconds plus the
    // length of her clip, so his 7.5 seconds are over, and he stands idle, before scene 2 starts.
    tween::Move(cop, copWalkPosition, 7.5s).Linear().OnComplete([this] { PlayLooping(cop, "idle"); });
    co_await 2s;

    PlayOnce(character, "Jail/2_catchtheKEY");
    co_await (AnimationOf(character) * 2 / 3);

    PlayClip(Clips::Woosh);
    // The guard changes clip two thirds into hers: with a 1.5 second clip, after 1 second. His
    // movement is a separate tween and goes on.
    PlayLooping(cop, "walk_police_without_key");
    co_await (AnimationOf(character) / 3);

    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 1s;

    MarkRightAndAdvance();
    HideBar();
    co_await 1s;
    co_await SlideOpen(jailDoorMainGirl);

    SetOrder(jailDoorMainGirl, Layer::Actors + 9);
    PlayLooping(character, SCARED_WALK, 2);
    SneakRound(girlScene2WP, girlScene2Position, 3);
    co_await 3s;

    Start(&Sublevel13::Scene2StartSequence);
  }

  // Scene 2: the guard in the corridor

  Sequence Scene2StartSequence() {
    // Repeats the end of SneakRound's path, so the scene also opens in the right place when she
    // has not just walked it.
    PlaceAt(character, girlScene2Position);
    TurnBack(cop);
    PlayLooping(cop, "idle");
    PlayLooping(character, MAIN_AFRAID);
    co_await Say(character, "Jail1_2_MAINGIRL_1", 2s);

    Offer({Picture(cardCopSprite, &Sublevel13::CardCopCor), Picture(statueSprite, &Sublevel13::StatueCor)});
  }

  Sequence CardCopCor() {
    SetOrder(cop, Layer::Actors + 2);
    PlayLooping(character, "Jail/3_walk");
    tween::MoveX(character, 2, 1s).Relative().Linear();
    co_await 1s;

    PlayOnce(character, "Jail/3_walk1");
    co_await 0.1s;

    PlayClip(Clips::WoodDrop);
    TurnAround(cop);
    PlayLooping(cop, "idle_angry");
    co_await 1s;

    co_await WrongThenContinue();
  }

  Sequence StatueCor() {
    SetOrder(character, Layer::Actors + 1);
    PlayOnce(character, "Jail/3_hidebehindtheStatue");
    co_await 1s;

    TurnAround(cop);
    PlayLooping(cop, "walk");
    // Not awaited: she leaves her hiding place 3 seconds in, while he is still walking away.
    Glide(cop, copStartPosition, 7.5s);
    co_await 3s;

    MarkRightAndAdvance();
    HideBar();
    // Sorted down to Layer::Behind for the one frame in which her clip and place change, then
    // raised again before she walks.
    SetOrder(character, Layer::Behind + 9);
    PlayLooping(character, SCARED_WALK, 2);
    PlaceAt(character, girlHidePosition);
    co_await NextFrame{};

    SetOrder(character, Layer::Actors + 1);
    SneakRound(girlScene3WP, girlScene3Position, 2);
    co_await 2s;

    // Two seconds into the 3 second path, so the higher order covers its last third.
    SetOrder(character, Layer::Actors + 11);
    co_await 1s;

    Start(&Sublevel13::Scene3StartSequence);
  }

  // Scene 3: the cellmate

  Sequence Scene3StartSequence() {
    PlaceAt(cop, copWalkPosition);
    PlayLooping(character, MAIN_AFRAID);
    co_await Say(character, "Jail1_3_MAINGIRL_1", 2s);

    Offer({Picture(bookClipSprite, &Sublevel13::BookClipCor), Picture(oilSprite, &Sublevel13::OilCor),
           ForVideo(keySprite)});
  }

  Sequence BookClipCor() {
    // Scene 3 starts about 6 seconds into the guard's 7.5 second glide from StatueCor. Placing him
    // again puts him on his mark before he sets off, wherever he has got to since.
    PlaceAt(cop, copWalkPosition);
    TurnBack(cop);
    PlayLooping(character, "Jail/4_openthegate");
    co_await (AnimationOf(character) / 2);

    PlayLooping(cop, "walk_angry");
    co_await Glide(cop, copScene3Position, 2s);

    PlayLooping(cop, "idle_angry");
    PlayLooping(character, MAIN_AFRAID);
    co_await 1s;

    co_await WrongThenContinue();
  }

  Sequence OilCor() {
    Wear(black_man, "Blackguynaked");
    co_await 0.2s;
    co_await PlayOnce(black_man, "puttheoil");

    PlayOnce(black_man, "slip");
    co_await (AnimationOf(black_man) / 2);

    // Changed in the middle of the slip: with a 2 second clip, after 1 second. No door slides in
    // this answer, unlike in KeyCor, so the order changes during the clip instead.
    SetOrder(jailDoorBlackGuy, Layer::Actors + 1);
    co_await (AnimationOf(black_man) / 2);
    co_await WalkOut("walk_oil");
  }

  Sequence KeyCor() {
    co_await PlayLooping(character, "Jail/4_openkey");

    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await SlideOpen(jailDoorBlackGuy);

    SetOrder(jailDoorBlackGuy, Layer::Actors + 1);
    co_await WalkOut("walk");
  }

  // Shared ending of OilCor and KeyCor, which differ in the walk clip they pass. The verdict
  // begins 1 second into the 3 second glides, so the two are still walking under it.
  Sequence WalkOut(const char* hisWalk) {
    TurnBack(black_man);
    PlayLooping(black_man, hisWalk);
    PlayLooping(character, MAIN_WALK);
    Glide(character, girlExitPosition, 3s);
    Glide(black_man, blackGuyExitPosition, 3s);
    co_await 1s;

    co_await RightThenSuccess();
  }
};

REGISTER_COMPONENT(Sublevel13);

}  // namespace
}  // namespace penny
