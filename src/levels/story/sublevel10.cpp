/*
 * Plays a story level of two scenes, each ending in a choice between two pictures. A scene runs as
 * a chain of timed coroutines up to Offer; the picked picture calls a public method, which goes
 * through Pick to the coroutine of its outcome. The swimming tube leads on to the second scene by
 * way of a walk, and the eggplant fails the level. In the second scene the megaphone succeeds,
 * while the hand sanitizer is marked wrong but lets the player continue. Calls without co_await
 * run alongside the steps after them, so the waits set the timing.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// The supermarket is down to its last toilet roll, and the customer who has all the others wants that one too.
class Sublevel10 final : public SubLevel {
 public:
  Sublevel10() {
    NameScenes(&Sublevel10::Intro, &Sublevel10::StartSequenceScene2);
    Expose("SwimmingTube", &Sublevel10::SwimmingTube);
    Expose("EggPlant", &Sublevel10::EggPlant);
    Expose("HandSanitizer", &Sublevel10::HandSanitizer);
    Expose("Megaphone", &Sublevel10::Megaphone);
  }

  // The number is the choice's scene, counted from 0, and tells StopHighlights which pair of
  // pictures to quieten.
  void SwimmingTube() { Pick(0, &Sublevel10::SwimmingTubeCor); }
  void EggPlant() { Pick(0, &Sublevel10::EggPlantCor); }
  void HandSanitizer() { Pick(1, &Sublevel10::HandSanitizerCor); }
  void Megaphone() { Pick(1, &Sublevel10::MegaphoneCor); }

 private:
  Ref<Character> character{this, "character"};
  Ref<Node> IntroGirlOrigin{this, "IntroGirlOrigin"};
  Ref<Node> intro{this, "intro"};
  Ref<Node> scene1{this, "scene1"};
  Ref<Sprite> black{this, "black"};
  Ref<Skeleton> karen{this, "karen"};
  Ref<Skeleton> staff{this, "staff"};
  Ref<Skeleton> manager{this, "manager"};
  Ref<SpeechBubble> karenSpeechBubble{this, "karenSpeechBubble"};
  Ref<SpeechBubble> managerSpeechBubble{this, "managerSpeechBubble"};
  Ref<SpeechBubble> staffSpeechBubble{this, "staffSpeechBubble"};
  Ref<Node> swimmingTube{this, "swimmingTube"};
  Ref<Node> toiletPaper{this, "toiletPaper"};
  Ref<Node> megaphone{this, "megaphone"};
  Field<Art> tubeSprite{this, "tubeSprite"};
  Field<Art> eggplantSprite{this, "eggplantSprite"};
  Field<Art> handSanitizerSprite{this, "handSanitizerSprite"};
  Field<Art> megaphoneSprite{this, "megaphoneSprite"};
  Ref<Node> eggplant{this, "eggplant"};
  Ref<Node> girlIntroWalkPosition{this, "girlIntroWalkPosition"};
  Ref<Node> girlScene2WalkPosition{this, "girlScene2WalkPosition"};
  Ref<Node> girlScene2WalkPositionWaypoint{this, "girlScene2WalkPositionWaypoint"};
  Ref<Node> cameraScene2Position{this, "cameraScene2Position"};
  Ref<Node> staffStartPosition{this, "staffStartPosition"};
  Ref<Node> staffWalkPosition{this, "staffWalkPosition"};
  Ref<Node> managerStartPosition{this, "managerStartPosition"};
  Ref<Node> managerWalkPosition{this, "managerWalkPosition"};
  Ref<Node> karenScene2StartPosition{this, "karenScene2StartPosition"};
  Ref<Node> karenScene2EndPosition{this, "karenScene2EndPosition"};
  Ref<Node> EggPlantThrowPosition{this, "EggPlantThrowPosition"};

  void Pick(int subLevel, Sequence (Sublevel10::*outcome)()) {
    // The girl's line in scene 1 is set to last 30 s and would otherwise hang over the outcome.
    Hush(character);
    StopHighlights(subLevel);
    Start(outcome);
  }

  // Outside

  Sequence Intro() {
    PlayFootsteps();
    // Not awaited: the walk takes 2 s, the fade to black starts after 1 s and takes 1 s, so both
    // end together.
    Glide(IntroGirlOrigin, girlIntroWalkPosition, 2s);
    co_await 1s;

    tween::Fade(black, 1, 1s);
    co_await 1s;

    StopFootsteps();
    // The sets are exchanged only now that the screen is fully black, so the change is not seen.
    Hide(intro);
    Show(scene1);
    tween::Fade(black, 0, 1s);
    co_await 1s;

    Start(&Sublevel10::StartSequenceScene1);
  }

  // Scene 1: the last roll

  Sequence StartSequenceScene1() {
    co_await 0.2s;
    co_await Say(karenSpeechBubble, "Grocery1_1_KAREN_1", 1.5s);

    // Stays up while the player thinks, as the pictures are offered 1 s later without waiting for
    // the line to end.
    Say(character, "Grocery1_1_MAINGIRL_2", 30s);
    co_await 1s;

    PlayLooping(karen, "scenario01/Arguing");
    Offer({Picture(tubeSprite, &Sublevel10::SwimmingTube), Picture(eggplantSprite, &Sublevel10::EggPlant)});
  }

  Sequence SwimmingTubeCor() {
    Hide(swimmingTube);
    // Waits for the first third of the animation and, further down, for the other two thirds. For
    // one of 1.5 s that is 0.5 s and then 1 s, with the struggle and the sound starting in
    // between.
    co_await (PlayOnce(character, "scenario01/Put_swimming_tube") / 3);

    PlayLooping(karen, "scenario01/Struggling");
    PlayClip(Clips::Woosh);
    Say(karenSpeechBubble, "Grocery1_1_KAREN_2", 3s);
    co_await (AnimationOf(character) * 2 / 3);

    PlayClip(Clips::FemaleAngry);
    co_await (PlayOnce(character, "scenario01/Take_toilet_paper") / 3);

    // The roll leaves the shelf a third of the way into the grab, when the girl's animation has it
    // in hand.
    Hide(toiletPaper);
    co_await (AnimationOf(character) * 2 / 3);

    MarkRightAndAdvance();
    HideBar();
    PlayLooping(character, "scenario01/walk4");
    Glide(MainCamera(), cameraScene2Position, 5s);
    // The walk has two legs. Reaching the waypoint calls MeetAtTheTills, which sends her on to her
    // place. The camera glides for 5 s on its own, and nothing waits for it.
    character->MoveToXY(girlScene2WalkPositionWaypoint, [this] { MeetAtTheTills(); });
  }

  // Moves Karen to the second set while the girl is still on her way. Scene 2 begins when the girl
  // arrives, not when Karen does.
  void MeetAtTheTills() {
    PlaceAt(karen, karenScene2StartPosition);
    PlayLooping(karen, "scenario01/Walk");
    tween::Move(karen, karenScene2EndPosition, 2.5s).Linear().OnComplete([this] {
      PlayLooping(karen, "scenario02/Idle_angry");
    });
    character->MoveToXY(girlScene2WalkPosition, Call(&Sublevel10::StartSequenceScene2));
  }

  Sequence EggPlantCor() {
    co_await (PlayOnce(character, "scenario01/Throw_eggplant") / 2);

    Show(eggplant);
    tween::Move(eggplant, EggPlantThrowPosition, 1s);
    PlayClip(Clips::Woosh);
    co_await (PlayOnce(karen, "scenario01/Avoding_Eggplant") / 2);
    // Begins halfway through the dodge, which it cuts short. The roll then vanishes halfway
    // through the grab.
    co_await (PlayOnce(karen, "scenario01/Take_toliet_paper") / 2);

    Hide(toiletPaper);
    co_await (AnimationOf(karen) / 2);

    PlayLooping(karen, "scenario01/Walk_with_toliet_paper");
    PlayFootsteps();
    // Relative, so it starts from wherever Karen stands. 15 units in 3 s make 5 a second; Fail
    // comes after 2 s, when she is 10 units away and still walking.
    tween::MoveX(karen, -15, 3s).Relative().Linear();
    co_await 1s;

    MarkWrong();
    HideBar();
    co_await 1s;

    StopFootsteps();
    Fail();
  }

  // Scene 2: the tills

  Sequence StartSequenceScene2() {
    PlaceAt(staff, staffStartPosition);
    PlaceAt(manager, managerStartPosition);
    Hide(manager);
    PlayLooping(character, "scenario01/Arguing");
    PlayLooping(karen, "scenario01/Arguing");
    Say(karenSpeechBubble, "Grocery1_2_KAREN_1", 2s);
    PlayClip(Clips::FemaleAngry);
    // As long as Karen's line, which is not awaited so that her angry sound plays along with it.
    co_await 2s;
    co_await Say(character, "Grocery1_2_MAINGIRL_2", 1.5s);

    Offer({Picture(handSanitizerSprite, &Sublevel10::HandSanitizer), Picture(megaphoneSprite, &Sublevel10::Megaphone)});
  }

  Sequence HandSanitizerCor() {
    PlayLooping(staff, "scenario1/walk");
    PlayLooping(character, "scenario01/walk3");
    co_await 0.2s;

    PlayClip(Clips::CartoonBoing);
    // Not awaited, so the girl is still falling as the staff member sets off 0.2 s later.
    PlayOnce(character, "scenario02/Fall_down");
    co_await 0.2s;

    PlayLooping(karen, "scenario02/Idle_angry");
    co_await Glide(staff, staffWalkPosition, 1s);

    PlayLooping(staff, "scenario1/idle");
    Say(staffSpeechBubble, "Grocery1_2_GUARD_3", 3s);
    co_await 1s;

    // Follows 1 s into a line of 3 s, so the guard's bubble is still up when the answer is marked.
    co_await WrongThenContinue();
  }

  // The manager sets off after 1.2 s and arrives at 3.2 s, just after the girl's line of 3 s has
  // ended, so the two do not talk over each other.
  Sequence MegaphoneCor() {
    Hide(megaphone);
    PlayClip(Clips::Megaphone);
    Say(character, "Grocery1_2_MAINGIRL_4", 3s);
    PlayLooping(character, "scenario02/Megaphone_talking");
    co_await 0.2s;

    PlayLooping(karen, "scenario02/Idle_angry");
    co_await 1s;

    Show(manager);
    PlayLooping(manager, "scenario1/walk");
    co_await Glide(manager, managerWalkPosition, 2s);

    PlayLooping(manager, "scenario1/idle");
    Say(managerSpeechBubble, "Grocery1_2_MANAGER_5", 3s);
    co_await 1.5s;

    co_await RightThenSuccess();
  }

  // The teaser: something stirs in the woods behind the shop

  void CheckOutVIPLevel() override {
    // The megaphone outcome leaves him standing at the tills, and he has no part in the teaser.
    Hide(manager);
    Start(&Sublevel10::VIPStartSequence);
  }

  Sequence VIPStartSequence() {
    PlayLooping(character, "scenario01/walk4", 0);
    // Takes the sentence itself, where the other lines of the level pass a key.
    co_await SayLiterally(character, "What is going on out there?", 2s);

    OfferPremiumStory(0);
  }
};

REGISTER_COMPONENT(Sublevel10);

}  // namespace
}  // namespace penny
