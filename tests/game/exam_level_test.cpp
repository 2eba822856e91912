// What the table of outcomes cannot see in the driving-licence exam.

#include <gmock/gmock.h>

#include "core/level/speech_bubble.h"
#include "harness/harness.h"
#include "platform/render/text.h"
#include "platform/skeleton/skeleton.h"

namespace penny {
namespace {

using ::testing::IsEmpty;

class Exam : public ::testing::Test {
 protected:
  Exam() { game.LaunchInto("Sublevel56"); }

  void AnswerAndWait(const std::string& slot, Seconds wait) {
    game.Pick(slot);
    game.Run(wait);
  }

  // Watches the rewarded video to its end, then gives the question a second to come back on the
  // board.
  void TakeTheContinue() {
    game.Tap("btnRewardedContinue");
    ASSERT_TRUE(game.FinishAd());
    game.Run(1s);
  }

  static std::string Shown(const std::string& label) { return *Harness::Get<Text>(label).text; }
  // The board is a skeleton, so what it shows is told by the name of its current animation.
  static std::string Screen() { return std::string(Harness::Get<Skeleton>("board").AnimationName()); }

  Harness game;
};

TEST_F(Exam, TheSumIsAskedAndAnsweredInTheLevelsOwnWords) {
  AnswerAndWait("1", 3s);
  ASSERT_TRUE(Harness::IsShown("slot0") && Harness::IsShown("slot1"));
  // Slot 0 is the right answer, since 12 - 4 = 8 while 12 + 4 = 16. The spaces around the signs
  // and the markup in the bubble are part of the text compared.
  EXPECT_EQ(Shown("slot0/label"), " - ");
  EXPECT_EQ(Shown("slot1/label"), " + ");
  EXPECT_EQ(Shown("character/bubble/txt"), "Fill in the blank... <br> 12 <color=green>...</color> 4 = 8");
  EXPECT_THAT(game.Errors(), IsEmpty());

  // Unanswered, the question goes but the choices stay.
  game.Run(21s);
  EXPECT_FALSE(Harness::IsShown("character/bubble"));
  EXPECT_TRUE(Harness::IsShown("slot0") && Harness::IsShown("slot1"));
}

TEST_F(Exam, TheScreenShowsTheQuestionThatIsAskedAlsoAfterAContinue) {
  EXPECT_EQ(Screen(), "signs");
  AnswerAndWait("1", 3s);
  EXPECT_EQ(Screen(), "sum");

  AnswerAndWait("1", 1s);
  EXPECT_EQ(Screen(), "sum_wrong");
  // The continue returns to the question that was missed, not to the signs at the start, and
  // clears the wrong-answer picture.
  TakeTheContinue();
  EXPECT_EQ(Screen(), "sum");

  // A right answer moves on to the next question within the three seconds.
  AnswerAndWait("0", 3s);
  EXPECT_EQ(Screen(), "lights");
  AnswerAndWait("1", 1s);
  TakeTheContinue();
  EXPECT_EQ(Screen(), "lights");
  AnswerAndWait("0", 1s);
  EXPECT_EQ(Screen(), "lights_right");
}

}  // namespace
}  // namespace penny
