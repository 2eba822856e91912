/*
 * Plays a sunset and a night in one named scene, cutting the camera between the heroine's set
 * (scene1) and the house (scene2). At sunset the laser ends in Fail, while the phone scares the
 * thief off and runs on into ThiefReturns, which dresses the set for the night and offers the
 * second choice. Previous enters the night directly through PreviousCor. At night the phone ends
 * in ShowContinue and the rock in Success.
 */
#include "core/level/script.h"
#include "core/level/sirens.h"

namespace penny {
namespace {

/// Somebody is picking the lock of the house across the road, and he doesn't take a hint the first time.
class Sublevel6 final : public SubLevel {
 public:
  // The night is not listed here: PhoneCor and PreviousCor await it themselves, each passing its
  // own waiting animation.
  Sublevel6() { NameScenes(&Sublevel6::StartSequenceScene1); }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> thief{this, "thief"};
  Ref<SpeechBubble> thiefSpeechBubble{this, "thiefSpeechBubble"};
  Ref<Node> scene1{this, "scene1"};
  Ref<Node> scene2{this, "scene2"};
  Ref<Node> bg1{this, "bg1"};
  Ref<Node> bg2{this, "bg2"};
  Ref<Node> houseBrokenWindow{this, "houseBrokenWindow"};
  Ref<Node> houseOpenTop{this, "houseOpenTop"};
  Ref<Sprite> houseRenderer{this, "houseRenderer"};
  Field<Art> openHouseSprite{this, "openHouseSprite"};
  Ref<Node> pick{this, "pick"};
  Ref<Node> laser_dot{this, "laser_dot"};
  Ref<Node> laser_gun_obj{this, "laser_gun_obj"};
  Ref<Node> phone_obj{this, "phone_obj"};
  Ref<Node> no_battery_obj{this, "no_battery_obj"};
  Ref<Node> rock_obj{this, "rock_obj"};
  Ref<Node> jewelery_box{this, "jewelery_box"};
  Ref<Node> lockPosition{this, "lockPosition"};
  Ref<Node> thiefHandPosition{this, "thiefHandPosition"};
  Ref<Node> thiefWalkPosition{this, "thiefWalkPosition"};
  Ref<Node> thiefStartPosition{this, "thiefStartPosition"};
  Ref<Node> thiefRunPosition{this, "thiefRunPosition"};
  Ref<Node> rockThrowStartPosition{this, "rockThrowStartPosition"};
  Ref<Node> rockThrowEndPosition{this, "rockThrowEndPosition"};
  Field<Art> laser_gun_selection{this, "laser_gun_selection"};
  Field<Art> phone_selection{this, "phone_selection"};
  Field<Art> rock_selection{this, "rock_selection"};
  Ref<Particles> smokes{this, "smokes"};
  Ref<Particles> glassShatter{this, "glassShatter"};
  Ref<Sirens> sirens{this, "sirens"};

  void CutToHouse() { Cut(scene1, scene2); }
  void CutToHeroine() { Cut(scene2, scene1); }

  static void Cut(NodeArg from, NodeArg to) {
    // The camera moves to the new set before the old one is hidden; still attached to the old one,
    // it would be hidden along with it.
    Attach(MainCamera(), to);
    Show(to);
    Hide(from);
  }

  // Returns while he is still running. The glide takes 1 s, so callers wait at least that long
  // before cutting away.
  void ThiefFlees() {
    PlayClip(Clips::MaleScream);
    PlayLooping(thief, "04/afraid_walk");
    Glide(thief, thiefRunPosition, 1s);
  }

  // Scene 1: sunset

  Sequence StartSequenceScene1() {
    co_await 1s;

    Say(character, "ThiefSimple1_1_MAINGIRL_1", 3s);
    PlayClip(Clips::FemaleQuestion);
    co_await 3s;

    CutToHouse();
    // Both shakes repeat without end, so the branches take them off the screen by hiding the pick.
    tween::ShakeRotation(pick, 1s, {.vibrato = 1}).Forever(Loop::Yoyo);
    tween::ShakePosition(pick, 1s, {.strength = Vec3(0.1F), .vibrato = 1}).Forever(Loop::Yoyo);
    co_await 4s;

    CutToHeroine();
    PlayLooping(character, MAIN_ANGRY_IDLE);
    // Held for 30 s so that it outlasts the 2 s before the offer and stays up while the player
    // decides; the branches hush it.
    Say(character, "ThiefSimple1_1_MAINGIRL_2", 30s);
    co_await 2s;

    Offer({Picture(laser_gun_selection, &Sublevel6::LaserGunCor), Picture(phone_selection, &Sublevel6::PhoneCor)});
  }

  Sequence LaserGunCor() {
    PopTo(laser_gun_obj, 0.4F, 0.2s);
    co_await 1.5s;

    HideBar();
    CutToHouse();
    Show(houseOpenTop, laser_dot);
    tween::Path(laser_dot, LaserPath(), 3s);
    // The path takes 3 s and ends on the lock, so the dot rests there for 1 s before the smoke
    // starts.
    co_await 4s;

    smokes->Play();
    co_await 2s;

    PlayClip(Clips::DoorUnlock);
    smokes->Stop();
    Hide(pick, laser_dot, laser_gun_obj);
    houseRenderer->sprite = openHouseSprite;
    co_await SayLiterally(thiefSpeechBubble, ":D", 1s);

    PlayLooping(thief, "02/Walk Cycle2");
    Glide(thief, thiefWalkPosition, 2s);
    Hush(character);
    co_await 2s;

    // Verdicts in the sunset belong to index 0 and those in the night to index 1, passed by hand
    // because both parts share one scene.
    MarkWrong(0);
    Fail();
  }

  /// Four near misses, and then the lock.
  std::vector<Vec3> LaserPath() const {
    // All five points start on the lock, and the loop shifts the first four by up to 2 units in x
    // and y. With the lock at (4, 1), a miss lands between x 2 and 6 and y -1 and 3. The last
    // point stays exact, so the beam always ends on the lock.
    std::vector<Vec3> points(5, PositionOf(lockPosition));
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      points[i].x += Random::Range(-2.F, 2.F);
      points[i].y += Random::Range(-2.F, 2.F);
    }
    return points;
  }

  Sequence PhoneCor() {
    Hush(character);
    PlayOnce(character, "lv2/call");
    PlayClip(Clips::Phonedial);
    co_await 1.5s;

    // Shrunk to nothing rather than hidden; NoBatteryCor pops it up again from zero scale.
    SetScale(phone_obj, 0);
    HideBar();
    CutToHouse();
    // The 5 s match the 2 s wait plus the 3 s of puzzlement, after which he flees.
    sirens->Play(5s);
    co_await 2s;

    co_await SayLiterally(thiefSpeechBubble, "?", 3s);

    Hide(pick);
    ThiefFlees();
    co_await 2s;

    MarkRightAndAdvance();
    co_await ThiefReturns(MAIN_ANGRY_IDLE2);
  }

  // Scene 2: night

  Sequence ThiefReturns(const char* waitingAnimation) {
    CutToHeroine();
    PlayLooping(character, MAIN_VICTORY);
    co_await 2.4s;

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    Say(character, "ThiefSimple1_2_MAINGIRL_1", 2s);
    // The set is changed for the night while the camera is on her, so the player doesn't see the
    // thief jump back to his start or the background switch.
    sirens->StopLights();
    sirens->ShrinkLights();
    Hide(bg1);
    Show(bg2, pick);
    PlaceAt(thief, thiefStartPosition);
    PlayLooping(thief, "03/idle2");
    co_await 2s;

    CutToHouse();
    co_await 3s;

    CutToHeroine();
    PlayLooping(character, waitingAnimation);
    Offer({Picture(phone_selection, &Sublevel6::NoBatteryCor), Picture(rock_selection, &Sublevel6::RockCor)});
  }

  void Previous() override { Start(&Sublevel6::PreviousCor); }

  // A retry can find props from the failed try still on screen, so they are shrunk away first. The
  // sunset is not replayed, so its step is marked right here before the night begins.
  Sequence PreviousCor() {
    DisplayProgress();
    SetScale(rock_obj, 0);
    SetScale(no_battery_obj, 0);
    SetScale(phone_obj, 0);
    MarkRight(0);
    co_await ThiefReturns(MAIN_ANGRY_IDLE);
  }

  Sequence NoBatteryCor() {
    // Slows her skeleton to a fifth, so a 1 s clip takes 5 s; the waits and the prop tweens keep
    // their own pace.
    SkeletonOf(character).timeScale = 0.2F;
    SetScale(phone_obj, 0);
    SetScale(no_battery_obj, 0);
    Show(phone_obj);
    PopTo(phone_obj, 1, 0.2s);
    PlayClip(Clips::Phonedial);
    co_await 0.5s;

    StopClips();
    // Awaited so that the endless punch below starts from full size and doesn't compete with the
    // pop over the same scale.
    co_await PopTo(no_battery_obj, 1, 0.2s);

    PlayClip(Clips::FemaleQuestion);
    tween::PunchScale(no_battery_obj, 0.2F, 0.5s).Forever();
    co_await 2s;

    MarkWrong(1);
    co_await 1s;

    // The punch never ends by itself and must be stopped before the continue is shown.
    tween::Kill(no_battery_obj);
    HideBar();
    ShowContinue();
  }

  Sequence RockCor() {
    SkeletonOf(character).timeScale = 0.2F;
    PopTo(rock_obj, 1, 0.2s);
    co_await 1s;

    CutToHouse();
    co_await 0.5s;

    // The cut has hidden scene1, and a rock attached there would not be seen. Attaching comes
    // before placing and scaling, so both are set under the new parent.
    Attach(rock_obj, scene2);
    PlaceAt(rock_obj, rockThrowStartPosition);
    SetScale(rock_obj, 2);
    tween::Move(rock_obj, rockThrowEndPosition, 0.5s);
    // Shrinks from 2 to 0.5 during the 0.5 s flight, so the rock seems to fly away from the
    // viewer; the wait ends as it reaches the window.
    tween::Scale(rock_obj, 0.5F, 0.5s);
    co_await 0.5s;

    Hide(pick);
    SetScale(rock_obj, 0);
    Show(houseBrokenWindow);
    glassShatter->Play();
    PlayClip(Clips::GlassBreaking);
    co_await 0.5s;

    PlaceAt(jewelery_box, houseBrokenWindow);
    // Zero scale before Show keeps the box from flashing up at full size. It grows for 0.3 s of
    // its 0.5 s flight and vanishes on reaching his hand.
    SetScale(jewelery_box, 0);
    Show(jewelery_box);
    tween::Scale(jewelery_box, 0.3F, 0.3s).Linear();
    tween::Move(jewelery_box, thiefHandPosition, 0.5s);
    co_await 0.5s;

    Hide(jewelery_box);
    PlayLoop(Clips::HouseAlarm);
    ThiefFlees();
    MarkRight(1);
    co_await 1s;

    HideBar();
    StopLoop();
    CutToHeroine();
    co_await Say(character, "ThiefSimple1_2_MAINGIRL_2", 2s);

    Success();
  }
};

REGISTER_COMPONENT(Sublevel6);

}  // namespace
}  // namespace penny
