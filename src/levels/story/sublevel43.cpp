/*
 * Runs three scenes around one drone, each offering two pictures. HideCor leads to scene 2,
 * CellCor to scene 3, and GivedroneCor ends in success; RunCor fails, and the two smashing
 * branches end in WrongThenContinue. The drone's own sprite and the wreck below it are swapped by
 * MendDrone and SmashDrone. Scenes 2 and 3 mend it first, since a branch of either may have
 * smashed it.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// A drone comes spying on Penny in the park: she hides from it, calls the police on its owner, and gives it back.
class Sublevel43 final : public SubLevel {
 public:
  Sublevel43() {
    NameScenes(&Sublevel43::Scene1StartSequence, &Sublevel43::Scene2StartSequence, &Sublevel43::Scene3StartSequence);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> creep{this, "creep"};
  Ref<Skeleton> cop{this, "cop"};
  /// Draws the drone whole; its first child is the wreck.
  Ref<Sprite> drone{this, "drone"};
  Ref<Node> droneFlyPosition{this, "droneFlyPosition"};
  Ref<Node> droneLandPosition{this, "droneLandPosition"};
  Ref<Node> girlBushPosition{this, "girlBushPosition"};
  Ref<Node> girlScene2WalkPosition{this, "girlScene2WalkPosition"};
  Ref<Node> girlDronePosition{this, "girlDronePosition"};
  Ref<Node> cameraScene2Position{this, "cameraScene2Position"};
  Ref<Node> copScene2Position{this, "copScene2Position"};
  Ref<Node> copDronePosition{this, "copDronePosition"};
  Ref<Node> dronefire{this, "dronefire"};
  Field<Art> runSprite{this, "runSprite"};
  Field<Art> bushSprite{this, "bushSprite"};
  Field<Art> cellSprite{this, "cellSprite"};
  Field<Art> rockSprite{this, "rockSprite"};
  Field<Art> hammerSprite{this, "hammerSprite"};
  Field<Art> droneSprite{this, "droneSprite"};

  // A borrowed pointer; the drone's node keeps the wreck. The wreck has to stay the first child,
  // and there must be one, as front() has no meaning for an empty list.
  Node* Wreck() { return drone->node->Children().front().get(); }

  /// The drone whole again, as each later scene starts.
  void MendDrone() {
    drone->enabled = true;
    Hide(Wreck());
  }

  // Switches off the sprite and not the node, because the wreck hangs below that node and has to
  // be seen.
  void SmashDrone() {
    Show(Wreck());
    drone->enabled = false;
  }

  // Scene 1: the drone

  Sequence Scene1StartSequence() {
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    tween::Move(drone, droneFlyPosition, 3s);
    co_await 3s;

    // Starts after the 3 s flight, so that two tweens do not drive the height at once. It bobs
    // without end until HideCor kills it.
    tween::MoveY(drone, 0.4F, 1s).Relative().Eased(Ease::InOutSine).Forever(Loop::Yoyo);
    co_await 1s;

    Say(character, "Drone1_1_MAINGIRL_1", 2s);
    co_await 1s;

    Offer({Picture(runSprite, &Sublevel43::RunCor), Picture(bushSprite, &Sublevel43::HideCor)});
  }

  Sequence RunCor() {
    Attach(MainCamera(), character);
    PlayLooping(character, "Drone Level/1_RunwithScared");
    character->WalkTo(PositionOf(character) + Vec3(10, 0, 0), 1s, true);
    co_await 1s;

    PlayOnce(character, "Drone Level/1_slipandfall");
    co_await 1s;

    co_await WrongThenFail();
  }

  Sequence HideCor() {
    // The pan lasts 2 s, as long as the walk to the bush and the look out of it together, so it is
    // over when the 5 s camera move begins.
    tween::MoveX(MainCamera(), 2, 2s).Relative().Linear();
    PlayLooping(character, SCARED_WALK, 2);
    // She goes in on one side of the bush and comes out on the other. With the bush at (5, 3) she
    // walks to (4, 1), is put at (5, 3) to hide, and later leaves from (6, 1).
    character->WalkTo(PositionOf(girlBushPosition) - Vec3(1, 2, 0), 1s, true);
    co_await 1s;

    MarkRightAndAdvance();
    HideBar();
    PlaceAt(character, girlBushPosition);
    PlayOnce(character, "Drone Level/1_hides and look");
    co_await 1s;

    tween::Move(MainCamera(), cameraScene2Position, 5s).Linear();
    // The endless bobbing has to go first, or it would keep moving the drone's height against the
    // jump.
    tween::Kill(drone);
    tween::Jump(drone, droneLandPosition, 5, 1, 5s).Linear();
    co_await 1s;

    PlaceAt(character, PositionOf(girlBushPosition) + Vec3(1, -2, 0));
    PlayLooping(character, SCARED_WALK, 2);
    character->WalkTo(girlScene2WalkPosition, 5s, true);
    // Camera and drone set off 1 s before her and also take 5 s, so both have arrived when scene 2
    // starts.
    co_await 5s;

    Start(&Sublevel43::Scene2StartSequence);
  }

  // Scene 2: its owner

  Sequence Scene2StartSequence() {
    MendDrone();
    Hide(dronefire);
    PlayLooping(creep, "idle");
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    Say(character, "Drone1_1_MAINGIRL_2", 2s);
    co_await 1s;

    Offer({Picture(cellSprite, &Sublevel43::CellCor), Picture(rockSprite, &Sublevel43::SmashCor)});
  }

  Sequence CellCor() {
    PlayLooping(character, "Kitchen Level/Level 2/4_call_the_pizza");
    co_await 0.2s;

    Show(cop);
    tween::Move(cop, copScene2Position, 2s).Linear();
    co_await 2s;

    Say(cop, "Drone1_2_POLICE_1", 2s);
    PlayLooping(cop, "idle");
    PlayLooping(character, MAIN_HAPPY_IDLE);
    MarkRightAndAdvance();
    HideBar();
    co_await 2s;

    PlayLooping(creep, "Drone Level/creepyguy_showcard");
    Say(creep, "Drone1_2_DRONEGUY_1", 1.5s);
    co_await 2s;

    // This 3 s line spans both waits below: she turns curious after 1 s, and scene 3 starts as it
    // ends.
    Say(creep, "Drone1_2_DRONEGUY_2", 3s);
    co_await 1s;

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await 2s;

    Start(&Sublevel43::Scene3StartSequence);
  }

  Sequence SmashCor() {
    PlayLooping(character, "Drone Level/2_smashbyrock");
    co_await 0.2s;

    SmashDrone();
    co_await 1s;

    // Shrunk to nothing before it is shown, so the fire does not flash up at another size; it then
    // grows to 0.5 over 2 s.
    SetScale(dronefire, 0);
    Show(dronefire);
    tween::Scale(dronefire, 0.5F, 2s).Linear();
    co_await 1s;

    PlayLooping(character, MAIN_AFRAID);
    co_await 1s;

    co_await WrongThenContinue();
  }

  // Scene 3: the card

  Sequence Scene3StartSequence() {
    MendDrone();
    // HammerSmashCor walks him to copDronePosition, so a new start of the scene has to bring him
    // back.
    PlaceAt(cop, copScene2Position);
    PlayLooping(cop, "idle");
    PlayLooping(creep, "Drone Level/creepyguy_showcard");
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    Say(character, "Drone1_2_MAINGIRL_1", 2s);
    co_await 1s;

    Offer({Picture(hammerSprite, &Sublevel43::HammerSmashCor), Picture(droneSprite, &Sublevel43::GivedroneCor)});
  }

  Sequence HammerSmashCor() {
    PlayLooping(character, "Drone Level/2_smashbyhammer");
    co_await 0.2s;

    SmashDrone();
    co_await 1s;

    PlayLooping(cop, "Drone Level/cop_talk");
    Say(cop, "Drone1_3_POLICE_1", 2s);
    co_await 1s;

    PlayLooping(character, MAIN_AFRAID);
    PlayLooping(cop, "walkangry");
    tween::Move(cop, copDronePosition, 1s).Linear();
    co_await 1s;

    PlayLooping(creep, "idle");
    // Started together and not awaited, so that her side of the arrest and his run in step.
    PlayOnce(character, "Drone Level/cop_arrest");
    PlayOnce(cop, "Drone Level/cop_arrest_maincharacter");
    co_await WrongThenContinue(2s);
  }

  Sequence GivedroneCor() {
    PlayLooping(character, MAIN_WALK);
    character->WalkTo(girlDronePosition, 1s, true);
    co_await 1s;

    Hide(drone);
    PlayOnce(character, "Drone Level/2_givetoguy");
    PlayOnce(creep, "Drone Level/creepyguy_takethedrone");
    co_await 1s;

    Say(character, "Drone1_3_MAINGIRL_1", 2s);
    co_await 2s;

    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await RightThenSuccess();
  }
};

REGISTER_COMPONENT(Sublevel43);

}  // namespace
}  // namespace penny
