// A continue replays a scene inside the same level, so each start must put back what its wrong outcome changed. These
// look at the stage at the moment the choices come back.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "playtest/playthrough.h"

namespace penny {
namespace {

/// Plays `picks`, calls `look` when the next offer opens, then makes the picks of `then`, one an offer.
PlayResult LookWhenOfferedAgain(const std::string& scene, const Picks& picks, const std::function<void()>& look,
                                Picks then) {
  size_t next = 0;
  return Play(
      {.scene = scene, .picks = picks, .improvise = [&](const Picks&, const Picks&) -> std::optional<std::string> {
         if (next == 0) look();
         if (next == then.size()) return std::nullopt;
         return then[next++];
       }});
}

// The lost phone call has made the girl from the television grow; she is her old size before the choices are back.
TEST(ReplayedScenes, TheGirlFromTheTelevisionShrinksBackAfterTheLostPhoneCall) {
  float scale = 0;
  const PlayResult result = LookWhenOfferedAgain("Sublevel24", {"1", "1", "0", kContinue},
                                                 [&] { scale = Harness::Find("ringGirl")->localScale.x; }, {"1"});
  EXPECT_EQ(result.ending, Ending::Success);
  EXPECT_NEAR(scale, 0.9F, 0.001F);
}

// The officer walked into the trap and it went with him; the replay sets it again and puts him back in his place.
TEST(ReplayedScenes, TheTrapIsSetAgainAndTheOfficerBackInHisPlaceAfterTheWaterGun) {
  bool trapShown = false;
  float offset = 1;
  const PlayResult result = LookWhenOfferedAgain(
      "Sublevel28", {"1", "0", kContinue},
      [&] {
        trapShown = Harness::Find("trap")->IsActive();
        offset = Length(Harness::Find("cop")->Position() - Harness::Find("copWalkPosition")->Position());
      },
      {"1", "0"});
  EXPECT_EQ(result.ending, Ending::Success);
  EXPECT_TRUE(trapShown);
  EXPECT_LT(offset, 0.01F);
}

}  // namespace
}  // namespace penny
