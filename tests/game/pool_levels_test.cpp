// What the table of outcomes cannot see at the pool.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace penny
