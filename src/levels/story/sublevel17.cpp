/*
 * Plays a three-scene level of timed coroutines, plus two teaser sequences that CheckOutVIPLevel
 * picks from by a tuning value. Start sequences end in Offer, and the sequence behind the chosen
 * picture decides whether the story goes on, fails or succeeds. The camera is shared state: it is
 * cut loose, hung on the dog, hung on Penny and cut loose again, so the order of attaching,
 * turning and placing matters. Both endings of the last scene run through ParentsComeHome and
 * clear up its sleep particles themselves.
 */
#include "core/game_manager.h"
#include "core/level/script.h"

namespace penny {
namespace {

/// Babysitting, by night: something lurks under the cot, the baby won't sleep, and then Penny can't stay awake.
class Sublevel17 final : public SubLevel {
 public:
  Sublevel17() {
    NameScenes(&Sublevel17::Scene1StartSequence, &Sublevel17::Scene2StartSequence, &Sublevel17::Scene3StartSequence);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> baby{this, "baby"};
  Ref<Skeleton> dog{this, "dog"};
  Ref<Skeleton> wife{this, "wife"};
  Ref<Skeleton> husband{this, "husband"};
  Field<Art> lightSprite{this, "lightSprite"};
  Field<Art> ballSprite{this, "ballSprite"};
  Field<Art> bookSprite{this, "bookSprite"};
  Field<Art> watchSprite{this, "watchSprite"};
  Field<Art> readBookSprite{this, "readBookSprite"};
  Field<Art> googleEyesSprite{this, "googleEyesSprite"};
  Ref<Node> darkLayer{this, "darkLayer"};
  Ref<Node> dogEyes{this, "dogEyes"};
  Ref<Node> babyFart{this, "babyFart"};
  Ref<Node> ball{this, "ball"};
  Ref<Node> ballThrowPosition{this, "ballThrowPosition"};
  Ref<Node> babySleepPosition{this, "babySleepPosition"};
  Ref<Node> girlBabySleepPosition{this, "girlBabySleepPosition"};
  Ref<Node> girChairPosition{this, "girChairPosition"};
  Ref<Node> dogJumpPosition{this, "dogJumpPosition"};
  Ref<Node> wifeStartPosition{this, "wifeStartPosition"};
  Ref<Node> wifeWalkPosition{this, "wifeWalkPosition"};
  Ref<Node> husbandStartPosition{this, "husbandStartPosition"};
  Ref<Node> husbandWalkPosition{this, "husbandWalkPosition"};
  Ref<Node> premiumIntro{this, "premiumIntro"};
  Ref<Node> sleepZParticles{this, "sleepZParticles"};

  // Scene 1: the eyes under the cot

  Sequence Scene1StartSequence() {
    co_await Say(character, "Babysitting2_1_MAINGIRL_1", 2s);

    Offer({Picture(lightSprite, &Sublevel17::LightCor), Picture(ballSprite, &Sublevel17::BallCor)});
  }

  Sequence LightCor() {
    Show(darkLayer);
    co_await 1s;

    co_await WrongThenFail();
  }

  Sequence BallCor() {
    // The camera is cut loose before she turns, so that her turn cannot carry it along.
    Detach(MainCamera());
    TurnAround(character);
    co_await character->Throw(ball, ballThrowPosition, 3, 1, 1s);

    Hide(dogEyes);
    Show(dog);
    // The jump is cut into halves. With a 1.2s clip the dog glides to its mark in the first 0.6s,
    // changes drawing order there, and plays out the other 0.6s on the spot.
    const Seconds halfJump = PlayOnce(dog, "Dog_jump") / 2;
    Glide(dog, dogJumpPosition, halfJump);
    co_await halfJump;

    SetOrder(dog, Layer::Front - 5);
    co_await halfJump;

    PlayLooping(dog, "Dog_walk");
    // Read before the camera is hung on the dog, because from then on it travels. This is the spot
    // the camera finds its way back to below.
    const Vec3 cameraPosition = PositionOf(MainCamera());
    Attach(MainCamera(), dog);
    co_await Glide(dog, PositionOf(ball) + Vec3(1, -1.5F, 0), 3s);

    // The bedtime scene is set up while the camera is off with the dog. She is placed and turned
    // before the camera is hung on her, or it would be dragged along by both.
    PlaceAt(baby, babySleepPosition);
    SetOrder(baby, 1);
    PlaceAt(character, girlBabySleepPosition);
    TurnBack(character);
    PlayLooping(dog, "Dog_idle");
    Attach(MainCamera(), character);
    // Takes the camera to 2 units right of the place it held before the dog's run. The wait is as
    // long as the move, so it has settled before the next scene.
    tween::Move(MainCamera(), cameraPosition + Vec3(2, 0, 0), 1s);
    co_await 1s;

    co_await RightThenNextScene();
  }

  // Scene 2: bedtime

  Sequence Scene2StartSequence() {
    // BookCor shows this and leaves it showing, so a second try has to begin by hiding it.
    Hide(babyFart);
    co_await Say(character, "Babysitting2_1_MAINGIRL_2", 2s);

    Offer({Picture(bookSprite, &Sublevel17::BookCor), Picture(watchSprite, &Sublevel17::WatchCor)});
  }

  Sequence BookCor() {
    PlayLooping(character, "Baby-Level01/Read_story");
    co_await 3s;

    Show(babyFart);
    co_await 1s;

    PlayLooping(character, MAIN_ANGRY_IDLE);
    co_await 1s;

    co_await WrongThenContinue();
  }

  Sequence WatchCor() {
    PlayLooping(character, "Baby-Level01/hypnotize");
    co_await 1s;
    co_await PlayOnce(baby, "hypnotize");

    // The inner call starts the clip and gives its length as the duration of the move, so the baby
    // is 2 units left and 0.4 down just as the clip ends. Nothing waits for it here; the answer is
    // marked at once.
    tween::Move(baby, PositionOf(baby) + Vec3(-2, -0.4F, 0), PlayOnce(baby, "stand_to_sleep"));
    MarkRightAndAdvance();
    HideBar();
    co_await 1s;

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await Say(character, "Babysitting2_3_MAINGIRL_1", 2s);

    PlayLooping(character, MAIN_WALK);
    Glide(character, girChairPosition, 2s);
    // The camera still hangs on her after BallCor, so it follows her walk and this shift of -4 in
    // local space comes on top. Both take 2s, as does the wait.
    tween::MoveLocalX(MainCamera(), -4, 2s).Relative();
    co_await 2s;

    // Let go once the walk is over and before she turns, for the same reason as in BallCor.
    Detach(MainCamera());
    TurnAround(character);
    co_await PlayOnce(character, "Baby-Level01/Sitiing_action");

    Start(&Sublevel17::Scene3StartSequence);
  }

  // Scene 3: the parents come home

  Sequence Scene3StartSequence() {
    PlayLooping(character, "Baby-Level01/Sitiing_idle");
    // ParentsComeHome walks the two away from these marks, so a repeat of the scene needs them
    // back.
    PlaceAt(husband, husbandStartPosition);
    PlaceAt(wife, wifeStartPosition);
    co_await 1s;

    Offer({Picture(readBookSprite, &Sublevel17::ReadBookCor), Picture(googleEyesSprite, &Sublevel17::GoogleEyesCor)});
  }

  Sequence ParentsComeHome() {
    // Shared by both choices. It shows the particles but does not hide them: whoever calls it must
    // do so before ending the scene.
    Show(sleepZParticles, wife, husband);
    PlayLooping(wife, "wc");
    PlayLooping(husband, "scenario1/walk");
    Glide(wife, wifeWalkPosition, 3s);
    // Waiting for him covers her too, since both glides take 3s. If one length changes, the other
    // or the wait has to follow.
    co_await Glide(husband, husbandWalkPosition, 3s);

    PlayLooping(wife, "idle");
    PlayLooping(husband, "scenario1/idle");
  }

  Sequence ReadBookCor() {
    co_await PlayOnce(character, "Baby-Level01/Read_book_fall_sleep");

    PlayLooping(character, "Baby-Level01/Sleeping_idle_with_book");
    co_await ParentsComeHome();
    co_await Say(wife, "Babysitting2_3_PARENT_2", 2s);

    Say(husband, "Babysitting2_3_PARENT_3", 2s);
    co_await 1s;

    // The ending is written out step by step because the particles have to go after the bar is
    // hidden and before ShowContinue.
    MarkWrong();
    HideBar();
    co_await 1s;

    Hide(sleepZParticles);
    ShowContinue();
  }

  Sequence GoogleEyesCor() {
    PlayLooping(character, "Baby-Level01/Sitiing_idle_google_eyes");
    co_await 1s;
    co_await ParentsComeHome();
    co_await Say(husband, "Babysitting2_3_PARENT_4", 2s);

    Say(wife, "Babysitting2_3_PARENT_5", 2s);
    co_await 1s;

    MarkRight();
    HideBar();
    co_await 1s;

    Hide(sleepZParticles);
    Success();
  }

  // The teasers

  void CheckOutVIPLevel() override {
    // Zero picks VIPStartSequence and any other value, 1 or 2 alike, picks the test variant. The
    // two also pass different arguments to OfferPremiumStory.
    Start(GameManager::Tuning().AB_premium_level != 0 ? &Sublevel17::VIPStartSequenceForTest
                                                      : &Sublevel17::VIPStartSequence);
  }

  Sequence VIPStartSequenceForTest() {
    // GoogleEyesCor leaves the couple standing in the room and her turned round in the chair, so
    // both are undone before she speaks.
    Hide(husband, wife);
    TurnBack(character);
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await Say(character, "Babysitting2P_INTRO_MAINGIRL_1", 2s);

    OfferPremiumStory(0);
  }

  Sequence VIPStartSequence() {
    // A tween of no length jumps instead of sliding, and it touches x alone, so the camera keeps
    // its height and depth.
    tween::MoveX(MainCamera(), 0, 0s);
    Show(premiumIntro);
    co_await 3s;

    OfferPremiumStory(1);
  }
};

REGISTER_COMPONENT(Sublevel17);

}  // namespace
}  // namespace penny
