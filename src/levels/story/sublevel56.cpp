#include "core/level/script.h"

namespace penny {
namespace {

/// The driving-licence exam: three questions at a desk, and every one must be right.
class Sublevel56 final : public SubLevel {
  Ref<Character> character{this, "character"};
  Field<Art> redStopSprite{this, "redStopSprite"};
  Field<Art> yellowDangerSprite{this, "yellowDangerSprite"};
  Field<Art> greenLightSprite{this, "greenLightSprite"};
  Field<Art> redLightSprite{this, "redLightSprite"};

  void Previous() override { Replay(&Sublevel56::Scene2StartSequence, &Sublevel56::Scene3StartSequence); }

  // Question 1: the stop sign

  void Scene1() override { Start(&Sublevel56::Scene1StartSequence); }

  Sequence Scene1StartSequence() {
    co_await SayLiterally(character, "Finally! Time for the Driver License exam!", 2s);

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await SayLiterally(character, "First question..", 1s);

    SayLiterally(character, "Which traffic sign means \"STOP\"?", 20s);
    Offer({Picture(yellowDangerSprite, &Sublevel56::YellowCor), Picture(redStopSprite, &Sublevel56::RedCor)});
  }

  Sequence RedCor() {
    co_await RightAnswer(1s);

    Start(&Sublevel56::Scene2StartSequence);
  }

  Sequence YellowCor() {
    co_await WrongAnswer();

    Fail();
  }

  // Question 2: the sum

  Sequence Scene2StartSequence() {
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await SayLiterally(character, "Second question..", 1.5s);

    SayLiterally(character, "Fill in the blank... <br> 12 <color=green>...</color> 4 = 8", 20s);
    Offer({AnswerLiterally(" - ", &Sublevel56::SubtractCor), AnswerLiterally(" + ", &Sublevel56::PlusCor)});
  }

  Sequence SubtractCor() {
    co_await RightAnswer(1s);

    Start(&Sublevel56::Scene3StartSequence);
  }

  Sequence PlusCor() {
    co_await WrongAnswer();

    ShowContinue();
  }

  // Question 3: the traffic light

  Sequence Scene3StartSequence() {
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await SayLiterally(character, "Last question..", 1.5s);

    SayLiterally(character, "Which traffic light means \"GO\"?", 20s);
    Offer(
        {Picture(greenLightSprite, &Sublevel56::GreenLightCor), Picture(redLightSprite, &Sublevel56::YellowLightCor)});
  }

  Sequence GreenLightCor() {
    co_await RightAnswer(1.5s);

    SayLiterally(character, "Passed!", 1.5s);
    co_await 1s;

    Success();
  }

  Sequence YellowLightCor() {
    co_await WrongAnswer();

    ShowContinue();
  }

  // Each answer cuts the question short; a right one before the last moves on to the next.

  Sequence RightAnswer(Seconds cheer) {
    Hush(character);
    currentSublevel + 1 < subLevelCount ? MarkRightAndAdvance() : MarkRight();
    HideBar();
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await cheer;
  }

  Sequence WrongAnswer() {
    Hush(character);
    MarkWrong();
    HideBar();
    PlayLooping(character, MAIN_CRYING);
    co_await 1s;
  }
};

REGISTER_COMPONENT(Sublevel56);

}  // namespace
}  // namespace penny
