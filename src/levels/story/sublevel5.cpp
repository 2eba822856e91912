/*
 * Plays a hold-up and then a quarrel, each with two choices, within one named scene. BallCor
 * fails, while SkateboardCor goes on to AskHowToMakePeace, which offers the second pair. There
 * PregTest succeeds, and CupidArrow flattens the wife and calls ShowContinue. Previous puts the
 * stage back and asks the second question again without replaying the first. A new lasting change
 * in CupidArrow or FallInLove therefore needs its reset in PreviousCor.
 */
#include "core/level/script.h"
#include "platform/ui/image.h"

namespace penny {
namespace {

/// A hold-up with a butter knife, and the quarrel that follows: the husband spent it posing as a bush.
class Sublevel5 final : public SubLevel {
 public:
  Sublevel5() {
    NameScenes(&Sublevel5::StartSequenceScene1);
    ExposeChoice("Skateboard", &Sublevel5::SkateboardCor);
    ExposeChoice("Ball", &Sublevel5::BallCor);
  }

 private:
  // Her upright height, which PreviousCor gives back after CupidArrow has flattened her to 0.1.
  static constexpr float kWifeScale = 1.3F;
  static constexpr float kHeartEyeScale = 0.7F;

  Ref<Character> character{this, "character"};
  Ref<Skeleton> thief{this, "thief"};
  Ref<Skeleton> wife{this, "wife"};
  Ref<Skeleton> hus{this, "hus"};
  Ref<Node> thiefOrigin{this, "thiefOrigin"};
  Ref<Node> wifeOrigin{this, "wifeOrigin"};
  Ref<Node> fatOrigin{this, "fatOrigin"};
  Ref<Node> scene1EndPosition{this, "scene1EndPosition"};
  Ref<Node> scene2EndPosition{this, "scene2EndPosition"};
  Ref<Node> scene2WifePosition{this, "scene2WifePosition"};
  Ref<SpeechBubble> wifeSpeechBubble{this, "wifeSpeechBubble"};
  Ref<Node> wifeSpeechBubbleText{this, "wifeSpeechBubbleText"};
  Ref<Node> skateboard{this, "skateboard"};
  Ref<Node> skateboardEndPosition{this, "skateboardEndPosition"};
  Ref<Node> ball{this, "ball"};
  Ref<Node> ballPath{this, "ballPath"};
  Ref<Node> ballEndPosition{this, "ballEndPosition"};
  Ref<Node> arrow{this, "arrow"};
  Ref<Node> arrowEndPosition{this, "arrowEndPosition"};
  Field<Art> scene2Selection1{this, "scene2Selection1"};
  Field<Art> scene2Selection2{this, "scene2Selection2"};
  Ref<Node> preg_testUi{this, "preg_testUi"};
  Ref<Image> preg_testProgress{this, "preg_testProgress"};
  Ref<Node> preg_testCheck{this, "preg_testCheck"};
  Ref<Particles> loveParticles{this, "loveParticles"};
  Ref<Node> fatStartPosition{this, "fatStartPosition"};
  Ref<Node> fatEndPosition{this, "fatEndPosition"};
  Ref<Node> husHeartEyeLeft{this, "husHeartEyeLeft"};
  Ref<Node> husHeartEyeRight{this, "husHeartEyeRight"};
  Ref<Node> neighbour{this, "neighbour"};
  Ref<Node> squash{this, "squash"};

  // Scene 1: the hold-up

  void WalkUpTo(Place place) {
    // Does not wait for the walk, so callers allow a fixed time for it. The curious idle comes on
    // arrival and replaces whatever she is playing by then.
    character->MoveTo(place, [this] { PlayLooping(character, MAIN_CURIOUS_IDLE); });
  }

  Sequence StartSequenceScene1() {
    WalkUpTo(scene1EndPosition);
    co_await 2s;
    co_await Say(character, "CheatingSimple2_1_MAINGIRL_1", 2.5s);
    co_await Say(wifeSpeechBubble, "CheatingSimple2_1_WIFE_1", 2.5s);
    co_await Say(wifeSpeechBubble, "CheatingSimple2_1_WIFE_2", 2.5s);

    // Not awaited: the line may stay up for 20 s while she waits for a choice, and OnChoiceTapped
    // hushes it.
    Say(character, "CheatingSimple2_1_MAINGIRL_2", 20s);
    PlayLooping(character, MAIN_ANGRY_IDLE);
    HighlightChoices(0);
  }

  void OnChoiceTapped() override {
    Hush(character);
    StopHighlights(0);
  }

  Sequence BallCor() {
    PlayLooping(character, MAIN_ANGRY_IDLE);
    PlayOnce(character, "ball/send_off");  // she flicks it off the roof, and a scene reaction puts her back to her idle
    std::vector<Vec3> track;
    // Child order is the order of flight, so the nodes under ballPath have to be kept in sequence.
    for (const auto& point : ballPath->Children()) track.push_back(point->Position());
    tween::Path(ball, track, 1s, tween::PathShape::Straight).Eased(Ease::InQuad);
    // A turn of -360 degrees ends where it began; Beyond360 makes it a full spin instead of no
    // turn at all.
    tween::Rotate(ball, {0, 0, -360}, 1s).Beyond360().Eased(Ease::InQuad);
    co_await 1s;

    PlayOnce(thief, "bonked");
    tween::Jump(ball, ballEndPosition, 1, 3, 1s);
    co_await 1s;

    TurnBack(thiefOrigin);
    co_await 1s;

    PlayLooping(character, MAIN_AFRAID);
    PlayLooping(thief, "04/knife_idle");
    co_await WrongThenFail(2s);
  }

  Sequence SkateboardCor() {
    co_await (PlayOnce(character, "Sc01/Push_wood") * 2 / 3);

    PlayClip(Clips::Skate);
    Glide(skateboard, skateboardEndPosition, 1.5s);
    co_await (AnimationOf(character) / 3);

    PlayClip(Clips::CartoonWhistleDownLong);
    PlayLooping(character, MAIN_ANGRY_IDLE);
    PlayOnce(thief, "04/afraid_walk", 0);
    TurnBack(thiefOrigin);
    tween::Jump(thiefOrigin, PositionOf(thiefOrigin) + Vec3(0, 0.1, 0), 0.1F, 1, 0.05s);
    // From here he rides on the skateboard, and goes with it when it is hidden below.
    Attach(thiefOrigin, skateboard);
    co_await 0.2s;

    wifeOrigin->localRotation = Vec3(0);
    SetScale(wifeSpeechBubbleText, 1);
    PlayLooping(wife, "tk");
    MarkRightAndAdvance();
    co_await Say(wifeSpeechBubble, "CheatingSimple2_1_WIFE_3", 3s);

    Hide(skateboard);
    // Nothing awaits this 3 s walk, but 6.2 s of waits follow before the question, so she has
    // arrived and stands in "tk2" by then.
    tween::Move(wife, scene2WifePosition, 3s).Linear().OnComplete([this] { PlayLooping(wife, "tk2"); });
    PlayLooping(wife, "wc");
    co_await 1s;

    PlayClip(Clips::FemaleHappy);
    PlayLooping(character, MAIN_VICTORY);
    co_await 1.2s;

    PlayLooping(character, MAIN_WALK);
    WalkUpTo(scene2EndPosition);
    co_await 4s;
    co_await AskHowToMakePeace();
  }

  // Scene 2: the quarrel

  Sequence AskHowToMakePeace() {
    // Reached from SkateboardCor and again from PreviousCor, so it relies on both to leave the
    // couple and the arrow ready.
    co_await Say(character, "CheatingSimple2_2_MAINGIRL_1", 2s);

    Offer({Picture(scene2Selection1, &Sublevel5::PregTest), Picture(scene2Selection2, &Sublevel5::CupidArrow)});
  }

  Sequence PregTest() {
    wife->timeScale = 0;
    hus->timeScale = 0;
    Show(preg_testUi);
    co_await PopTo(preg_testProgress, 1, 0.2s);

    tween::Fill(preg_testProgress, 1, 1.5s);
    co_await 1.5s;

    PopTo(preg_testCheck, 1, 0.2s);
    co_await 1s;

    loveParticles->Play();
    Hide(preg_testUi);
    Say(wifeSpeechBubble, "CheatingSimple2_2_WIFE_1", 3s);
    PlayLooping(wife, "tk");
    PlayLooping(hus, "tk_nr");
    // Questions count from 0: this is the second, and PreviousCor marks the first with 0.
    MarkRight(1);
    co_await 1s;

    PlayLooping(character, MAIN_HAPPY_IDLE);
    Say(character, "CheatingSimple2_2_MAINGIRL_2", 2s);
    co_await 3s;

    HideBar();
    Success();
  }

  Sequence CupidArrow() {
    co_await (PlayOnce(character, "scenario01/Throw_01") / 2);

    Show(arrow);
    // The arrow lands after 0.5 s and sets off FallInLove; the sequence itself goes on at 0.4 s,
    // just before that.
    tween::Jump(arrow, arrowEndPosition, 2, 1, 0.5s).Linear().OnComplete(Call(&Sublevel5::FallInLove));
    tween::Rotate(arrow, arrowEndPosition->Rotation(), 0.5s).Linear();
    co_await 0.4s;

    PlaceAt(fatOrigin, fatStartPosition);
    PopTo(fatOrigin, 1, 0.2s);
    PlayLooping(neighbour, "cupid");
    PlayLooping(wife, "look_up");
    PlayLooping(character, MAIN_AFRAID);
    co_await 0.2s;

    PlayClip(Clips::CartoonBoing);
    tween::Move(fatOrigin, fatEndPosition, 1s).Eased(Ease::InExpo).OnComplete([this] {
      PlayLooping(neighbour, "perched");
      Show(squash);
    });
    // The fall eases in exponentially, so at 0.85 s it has covered only about a third of the way
    // and does the rest in 0.15 s. The 0.2 s squash starts here and ends 0.05 s after the landing.
    co_await 0.85s;

    wife->timeScale = 0;
    tween::ScaleY(wifeOrigin, 0.1F, 0.2s);
    MarkWrong(1);
    co_await 2s;

    HideBar();
    ShowContinue();
  }

  void FallInLove() {
    hus->timeScale = 0;
    loveParticles->Play();
    for (const NodeArg eye : {NodeArg(husHeartEyeLeft), NodeArg(husHeartEyeRight)}) {
      // The callback runs after the loop has moved on, so it keeps its own copy of eye. The eye
      // grows to 0.7, then pulses by 0.14 until PreviousCor kills the tween.
      tween::Scale(eye, kHeartEyeScale, 0.1s).Eased(Ease::OutBack).OnComplete([eye] {
        tween::PunchScale(eye, kHeartEyeScale * 0.2F, 1s).Forever();
      });
    }
  }

  void Previous() override { Start(&Sublevel5::PreviousCor); }

  Sequence PreviousCor() {
    // The endless pulses have to end first, or they would go on writing the scales set to 0 below.
    tween::Kill(husHeartEyeLeft);
    tween::Kill(husHeartEyeRight);
    SetScale(husHeartEyeLeft, 0);
    SetScale(husHeartEyeRight, 0);
    SetScale(fatOrigin, 0);
    Hide(squash);
    wifeOrigin->localScale.y = kWifeScale;
    Hide(arrow);
    // CupidArrow shoots from wherever the arrow is, so it goes back to its parent's origin,
    // unturned.
    arrow->localPosition = Vec3(0);
    arrow->localRotation = Vec3(0);
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    PlayLooping(wife, "tk2");
    PlayLooping(hus, "tk");
    loveParticles->Stop();
    // Stop ends the flow of new particles; Clear removes those still in the air.
    loveParticles->Clear();
    DisplayProgress();
    // The first question is not asked again, so its right answer is put back on the bar.
    MarkRight(0);
    co_await AskHowToMakePeace();
  }
};

REGISTER_COMPONENT(Sublevel5);

}  // namespace
}  // namespace penny
