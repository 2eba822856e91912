/*
 * Follows a woman from the front door through two rooms in three scenes, each of which closes with
 * an offer of two pictures. FenceCor and RacoonCor are the right answers that start the next
 * scene, and RemoteCor ends in success; CallCor ends in failure, PhotoCor and BeesCor in a
 * continue. Walks, camera moves and animations run side by side, timed against each other by the
 * waits between them. Scenes 2 and 3 first undo what their wrong branch did to the curtains and
 * the bees.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// Penny tails a woman in disguise to a secret meeting, over the garden fence and from window to window.
class Sublevel23 final : public SubLevel {
 public:
  Sublevel23() {
    NameScenes(&Sublevel23::Scene1StartSequence, &Sublevel23::Scene2StartSequence, &Sublevel23::Scene3StartSequence);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> cheatingGirl{this, "cheatingGirl"};
  Ref<Skeleton> husband{this, "husband"};
  Ref<Skeleton> racoon{this, "racoon"};
  Ref<Node> girlScene1WalkPosition{this, "girlScene1WalkPosition"};
  Ref<Node> girlFenceJumpPosition{this, "girlFenceJumpPosition"};
  Ref<Node> girlFenceJumpedPosition{this, "girlFenceJumpedPosition"};
  Ref<Node> girlRoom2Position{this, "girlRoom2Position"};
  Ref<Node> cheatingScene1WalkPosition{this, "cheatingScene1WalkPosition"};
  Ref<Node> cheatingInsidePosition{this, "cheatingInsidePosition"};
  Ref<Node> cheatingRoom1Position{this, "cheatingRoom1Position"};
  Ref<Node> cheatingRoom2Position{this, "cheatingRoom2Position"};
  Ref<Node> husbandRoom2Position{this, "husbandRoom2Position"};
  Ref<Node> racoonScratchPosition{this, "racoonScratchPosition"};
  Ref<Node> cameraRoom1Position{this, "cameraRoom1Position"};
  Ref<Node> cameraRoom2Position{this, "cameraRoom2Position"};
  Ref<Node> girlBeesPosition{this, "girlBeesPosition"};
  Ref<Node> copCar{this, "copCar"};
  Ref<Node> recordingLight{this, "recordingLight"};
  Ref<Node> cheatingPic{this, "cheatingPic"};
  Refs<Node> curtains{this, "curtains"};
  Refs<Node> bees{this, "bees"};
  Ref<Sprite> doorRenderer{this, "doorRenderer"};
  Field<Art> doorOpen{this, "doorOpen"};
  Field<Art> doorClosed{this, "doorClosed"};
  Field<Art> phoneSprite{this, "phoneSprite"};
  Field<Art> fenceSprite{this, "fenceSprite"};
  Field<Art> cameraSprite{this, "cameraSprite"};
  Field<Art> racoonSprite{this, "racoonSprite"};
  Field<Art> beeSprite{this, "beeSprite"};
  Field<Art> remoteSprite{this, "remoteSprite"};
  Ref<Sprite> fenceRenderer{this, "fenceRenderer"};
  Field<Curve> animCurve{this, "animCurve"};

  // Scene 1: in through the door

  Sequence Scene1StartSequence() {
    PlayFootsteps();
    Glide(character, girlScene1WalkPosition, 1s);
    Glide(cheatingGirl, cheatingScene1WalkPosition, 2s);
    co_await 1s;

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    StopFootsteps();
    // Penny's walk is over after the first second; this one lets the other woman finish her 2s
    // walk.
    co_await 1s;

    Say(character, "Cheating2_1_MAINGIRL_1", 2s);
    PlayLooping(cheatingGirl, "Cheating Girl Level/Level_01/1_disguise_idle");
    co_await 3s;

    doorRenderer->sprite = doorOpen;
    PlayLooping(cheatingGirl, "Cheating Girl Level/Level_01/1_walk_disguise");
    Glide(cheatingGirl, cheatingInsidePosition, 1s);
    PlayClip(Clips::FemaleAngry);
    PlayLooping(character, MAIN_ANGRY_IDLE);
    co_await 1s;

    PlayClip(Clips::DoorClose);
    doorRenderer->sprite = doorClosed;
    Say(character, "Cheating2_1_MAINGIRL_2", 2s);
    co_await 2s;

    // Scene 2 plays her animations but does not place her, so she has to be in the first room
    // before FenceCor can start it.
    PlaceAt(cheatingGirl, cheatingRoom1Position);
    PlayLooping(cheatingGirl, "Cheating Girl Level/Level_01/1_disguise_idle");
    Offer({Picture(phoneSprite, &Sublevel23::CallCor), Picture(fenceSprite, &Sublevel23::FenceCor)});
  }

  Sequence FenceCor() {
    PlayFootsteps();
    // Freed from its parent first, so that no movement of the parent is added to the tween. The 7s
    // move is not awaited and may still be running when scene 2 begins.
    Detach(MainCamera());
    tween::Move(MainCamera(), cameraRoom1Position, 7s);
    Glide(character, girlFenceJumpPosition, 2s);
    PlayLooping(character, MAIN_WALK);
    co_await 2s;

    StopFootsteps();
    MarkRightAndAdvance();
    HideBar();
    PlayOnce(character, "Cheating Girl Level/Level_01/1_climb");
    PlayClip(Clips::CartoonBoing);
    co_await (AnimationOf(character) / 2);

    // Halfway through the climb the fence moves in front: 11 is one above the order 10 she is
    // given after landing, so she ends up behind it.
    SetOrder(fenceRenderer, 11);
    co_await (AnimationOf(character) / 2);

    // For one frame she is behind everything, while she is set down on the far side.
    SetOrder(character, -1);
    PlayLooping(character, SCARED_WALK, 2);
    PlaceAt(character, girlFenceJumpedPosition);
    // Gives the new place and animation a frame to take effect before her order goes back to 10;
    // without it the jump between the two marks could be seen.
    co_await NextFrame{};

    SetOrder(character, 10);
    PlayFootsteps();
    // The end is reckoned from the landing mark, not from her own position: a mark at x = 4 takes
    // her to x = 5 in 0.5s.
    tween::MoveX(character->origin, PositionOf(girlFenceJumpedPosition).x + 1, 0.5s).Linear();
    co_await 0.5s;

    StopFootsteps();
    Start(&Sublevel23::Scene2StartSequence);
  }

  Sequence CallCor() {
    PlayClip(Clips::Phonedial);
    co_await PlayOnce(character, MAIN_USE_PHONE);

    PlayLooping(character, MAIN_HAPPY_IDLE);
    // The animCurve field shapes how the car speeds up and slows down over its 50 units. Her mood
    // turns after 2s, with 1s of the drive still to go.
    tween::MoveX(copCar, 50, 3s).Relative().Eased(*animCurve);
    co_await 2s;

    PlayLooping(character, MAIN_ANGRY_IDLE);
    co_await WrongThenFail();
  }

  // Scene 2: the first room

  Sequence Scene2StartSequence() {
    // A tween of no length sets the width at once. PhotoCor draws the curtains to 1.25, so they
    // must be opened again before the room can be watched.
    for (const auto& curtain : curtains) tween::ScaleX(curtain, 0, 0s);
    PlayLooping(cheatingGirl, "Cheating Girl Level/Level_01/1_disguise_idle");
    PlayLooping(husband, "Cheating_Level/Level_01/1_talking");
    PlayClip(Clips::FemaleQuestion);
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    Say(character, "Cheating2_2_MAINGIRL_1", 2s);
    co_await 3s;

    co_await PlayOnce(cheatingGirl, "Cheating Girl Level/Level_01/2_cheatinggirl_take_off");

    PlayLooping(cheatingGirl, "Cheating Girl Level/Level_01/1_cheattinggirl_talking");
    PlayLooping(character, MAIN_AFRAID);
    PlayClip(Clips::FemaleShocked);
    Say(character, "Cheating2_2_MAINGIRL_2", 2s);
    co_await 2.5s;

    PlayLooping(character, MAIN_ANGRY_IDLE);
    Say(character, "Cheating2_2_MAINGIRL_3", 2s);
    co_await 2s;

    Offer({Picture(cameraSprite, &Sublevel23::PhotoCor), Picture(racoonSprite, &Sublevel23::RacoonCor)});
  }

  Sequence RacoonCor() {
    PlayClip(Clips::RacoonFootsteps);
    PlayLooping(racoon, "movewithoutfood");
    Glide(racoon, racoonScratchPosition, 2s);
    co_await 2s;

    PlayLooping(racoon, "Cheating Level/Level 01/scratch");
    // Stops the footsteps, and has to come before the scratching starts, or that clip would be
    // stopped too.
    StopClips();
    PlayClip(Clips::Scratch);
    co_await 0.2s;

    PlayOnce(cheatingGirl, "Cheating Girl Level/Level_01/2_cheatinggirl_scare");
    PlayOnce(husband, "Cheating_Level/Level_01/2_scare");
    co_await 2s;

    PlayLooping(cheatingGirl, "Cheating Girl Level/Level_01/1_cheatinggirl_walk_sad");
    // The couple walk for 4s while the script waits 1s and then 3s, so they arrive just as scene 3
    // starts and places them on the same marks.
    Glide(cheatingGirl, cheatingRoom2Position, 4s);
    PlayLooping(husband, "Cheating_Level/Level_01/1_walking_scared");
    TurnBack(husband);
    Glide(husband, husbandRoom2Position, 4s);
    MarkRightAndAdvance();
    HideBar();
    co_await 1s;

    PlayLooping(character, SCARED_WALK, 2);
    Glide(character, girlRoom2Position, 3s);
    // Starts 1s into the branch and lasts 5s, so the camera is still moving for the first 2s of
    // scene 3. Penny's own 3s walk is waited out, since scene 3 does not place her.
    tween::Move(MainCamera(), cameraRoom2Position, 5s);
    co_await 3s;

    Start(&Sublevel23::Scene3StartSequence);
  }

  Sequence PhotoCor() {
    PlayOnce(character, "Cheating Girl Level/Level_01/2_takeaphoto");
    co_await (AnimationOf(character) / 2);

    PlayOnce(husband, "Cheating_Level/Level_01/2_scare");
    co_await 0.3s;

    PlayClip(Clips::Curtains);
    // OutBack carries each curtain a little past 1.25 before it settles, which makes them snap
    // shut.
    for (const auto& curtain : curtains) tween::ScaleX(curtain, 1.25F, 0.3s).Eased(Ease::OutBack);
    co_await 1s;

    co_await WrongThenContinue();
  }

  // Scene 3: the second room

  Sequence Scene3StartSequence() {
    for (const auto& bee : bees) {
      Hide(bee);
      // BeesCor leaves the bees scattered about her; back at their parent's origin, they can set
      // out together again.
      bee->localPosition = Vec3(0);
    }
    TurnAround(husband);
    PlaceAt(husband, husbandRoom2Position);
    PlayLooping(husband, "Cheating_Level/Level_01/1_talking");
    PlaceAt(cheatingGirl, cheatingRoom2Position);
    PlayLooping(cheatingGirl, "Cheating Girl Level/Level_01/1_cheattinggirl_talking");
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    Say(character, "Cheating2_3_MAINGIRL_1", 2s);
    co_await 2s;

    PlayLooping(cheatingGirl, "Cheating Girl Level/Level_01/1_cheatinggirl_walk");
    // Both step 1 unit towards each other for the hug. With marks at x = 10 and x = 14 they end at
    // 11 and 13, which narrows the gap from 4 to 2.
    Glide(cheatingGirl, PositionOf(cheatingRoom2Position) + Vec3(1, 0, 0), 0.4s);
    PlayLooping(husband, "Cheating_Level/Level_01/1_walking_normal");
    Glide(husband, PositionOf(husbandRoom2Position) - Vec3(1, 0, 0), 0.4s);
    co_await 0.4s;

    PlayLooping(husband, "Cheating_Level/Level_01/2_hug");
    PlayLooping(cheatingGirl, "Cheating Girl Level/Level_01/2_cheatinggirl_hug");
    PlayLooping(character, MAIN_ANGRY_IDLE);
    co_await 1s;

    Offer({Picture(remoteSprite, &Sublevel23::RemoteCor), Picture(beeSprite, &Sublevel23::BeesCor)});
  }

  Sequence RemoteCor() {
    PlayLooping(character, MAIN_ANGRY_IDLE);
    co_await NextFrame{};

    PlayOnce(character, "Cheating Girl Level/Level_01/3_usingremote");
    co_await (AnimationOf(character) / 2);

    PlayClip(Clips::CameraShutter);
    Show(recordingLight);
    co_await (AnimationOf(character) / 2);

    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 2s;

    PlayLooping(cheatingGirl, "Cheating Girl Level/Level_01/1_cheatinggirl_walk");
    PlayLooping(husband, "Cheating_Level/Level_01/1_walking_normal");
    // She stepped right into the hug and he stepped left, so for the walk off to the left she is
    // the one who has to turn. Equal distances and times keep the two together.
    TurnAround(cheatingGirl);
    tween::MoveX(cheatingGirl, -10, 2s).Relative().Linear();
    tween::MoveX(husband, -10, 2s).Relative().Linear();
    co_await 2s;

    Show(cheatingPic);
    tween::Scale(cheatingPic, 2, 0.3s).Eased(Ease::OutBack);
    co_await 1s;

    co_await RightThenSuccess();
  }

  /// The swarm sets off one bee at a time and settles about her, each bee somewhere of its own.
  Sequence BeesCor() {
    PlayClip(Clips::Bee);
    for (size_t i = 0; i < bees->size(); ++i) {
      // No wait before the first bee. With 10 bees the last one sets off after 0.45s, and the 0.5s
      // wait below the loop then finds it halfway through its 1s flight as Penny takes fright.
      if (i > 0) co_await 0.05s;
      Show((*bees)[i]);
      // Spreads the bees over a square of 2 by 2 units around the mark, with z left at 0 so their
      // depth stays that of the mark.
      const Vec3 offset{Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F), 0};
      tween::Move((*bees)[i], PositionOf(girlBeesPosition) + offset, 1s).Eased(Ease::InOutSine);
    }
    co_await 0.5s;

    PlayLooping(character, "Cheating Girl Level/Level_01/3_scare");
    co_await 1s;

    MarkWrong();
    HideBar();
    co_await 1s;

    // Ends the buzzing started at the top of the branch before the continue is offered.
    StopClips();
    ShowContinue();
  }
};

REGISTER_COMPONENT(Sublevel23);

}  // namespace
}  // namespace penny
