// What the table of outcomes cannot see at the pool.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/level/speech_bubble.h"
#include "core/text/strings.h"
#include "playtest/playthrough.h"

namespace penny {
namespace {

// Each line comes from the bubble of the one who says it: the manager tells Penny off from his own, not from Karen's.
TEST(PoolLevels, TheManagerSpeaksFromHisOwnBubble) {
  std::vector<std::string> speakersOfHisLine;
  Trackable listener;
  SpeechBubble::lineSaid.Subscribe(&listener, [&](SpeechBubble* bubble, const std::string& text) {
    if (text == Strings::Get("Pool2_2_MANAGER_1")) speakersOfHisLine.push_back(bubble->node->Parent()->name);
  });

  const PlayResult result = Play({.scene = "Sublevel22", .picks = {"0", "0"}});
  SpeechBubble::lineSaid.Unsubscribe(&listener);

  EXPECT_EQ(result.ending, Ending::Continue);
  EXPECT_EQ(speakersOfHisLine, std::vector<std::string>{"manager"});
}

// The smitten man faces Penny whenever the last scene starts, the first time and after a continue, and his bubble,
// hidden since he last spoke, is turned within him so that it does not read backwards.
TEST(PoolLevels, TheSmittenManFacesPennyEachTimeTheLastSceneStarts) {
  struct Turn {
    float man;
    float bubble;
  };
  std::vector<Turn> turns;
  Trackable listener;
  SpeechBubble::lineSaid.Subscribe(&listener, [&](SpeechBubble* bubble, const std::string& text) {
    if (text == Strings::Get("Pool1_3_ORANGEGUY_1")) {
      turns.push_back({bubble->node->Parent()->Rotation().y, bubble->node->localRotation.y});
    }
  });

  const PlayResult result = Play({.scene = "Sublevel21", .picks = {"1", "0", "1", "continue"}});
  SpeechBubble::lineSaid.Unsubscribe(&listener);

  EXPECT_EQ(result.ending, Ending::None);
  ASSERT_EQ(turns.size(), 2U);
  for (const Turn& turn : turns) {
    EXPECT_NEAR(std::abs(turn.man), 180, 0.01F);
    EXPECT_NEAR(std::abs(turn.bubble), 180, 0.01F);
  }
}

}  // namespace
}  // namespace penny
