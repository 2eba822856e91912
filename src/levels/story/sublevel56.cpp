#include "core/level/script.h"

namespace penny {
namespace {

/// The driving-licence exam: three questions at a desk, and every one must be right.
class Sublevel56 final : public SubLevel {
 public:
  Sublevel56() {
    NameScenes(&Sublevel56::Scene1StartSequence, &Sublevel56::Scene2StartSequence, &Sublevel56::Scene3StartSequence);
  }

 private:
  Ref<Character> character{this, "character"};
  Field<Art> redStopSprite{this, "redStopSprite"};
  Field<Art> yellowDangerSprite{this, "yellowDangerSprite"};
  Field<Art> greenLightSprite{this, "greenLightSprite"};
  Field<Art> redLightSprite{this, "redLightSprite"};

  // Question 1: the stop sign

  Sequence Scene1StartSequence() {
    co_await SayLiterally(character, "Finally! Time for the Driver License exam!", 2s);

    co_await Announce("First question..", 1s);

    Ask("Which traffic sign means \"STOP\"?",
        {Picture(yellowDangerSprite, &Sublevel56::YellowCor), Picture(redStopSprite, &Sublevel56::RedCor)});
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
    co_await Announce("Second question..", 1.5s);

    Ask("Fill in the blank... <br> 12 <color=green>...</color> 4 = 8",
        {AnswerLiterally(" - ", &Sublevel56::SubtractCor), AnswerLiterally(" + ", &Sublevel56::PlusCor)});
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
    co_await Announce("Last question..", 1.5s);

    Ask("Which traffic light means \"GO\"?",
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

  // Asking, and answering

  Seconds Announce(const std::string& which, Seconds hold) {
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    return SayLiterally(character, which, hold);
  }

  /// The question stays up for a good while, and the choices until one is picked.
  void Ask(const std::string& question, std::initializer_list<Choice> answers) {
    SayLiterally(character, question, 20s);
    Offer(answers);
  }

  /// Each answer cuts the question short; a right one before the last moves on to the next.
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
