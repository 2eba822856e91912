/*
 * Lets the fixture itself act as the device's back end and record what reaches it, so the tests
 * see which addresses and haptics the Device and Haptics calls let through. The clock test runs
 * the engine to move real frame time, and the language test is a plain table that needs no engine.
 */
#include "platform/device/device.h"

#include <gmock/gmock.h>

#include "platform/device/clock.h"
#include "support/test_engine.h"

namespace penny {
namespace {

using testing::ElementsAre;

struct DeviceTest : testing::Test, DeviceBackEnd {
  // The back end is a base class, so it is complete before the engine is built and outlives it.
  DeviceTest() { engine.Provide<DeviceBackEnd>(*this); }
  void Open(const std::string& url) override { opened.push_back(url); }
  void Vibrate(HapticPattern pattern) override { felt.push_back(pattern); }

  std::vector<std::string> opened;
  std::vector<HapticPattern> felt;
  TestEngine engine;
};

TEST_F(DeviceTest, OnlyWebAndStoreAddressesAreOpened) {
  for (const char* url : {"https://example.org/a?b=c&d", "http://example.org", "market://details?id=example", "",
                          "file:///etc/passwd", "--help", "javascript:https://", "https://example.org\nreboot"}) {
    Device::OpenURL(url);
  }
  EXPECT_THAT(opened, ElementsAre("https://example.org/a?b=c&d", "http://example.org", "market://details?id=example"));
  // Five of the eight addresses are refused, each with one line in the log. The last begins like a
  // good one but contains a line break.
  EXPECT_EQ(engine.log.lines.size(), 5);
}

TEST_F(DeviceTest, HapticsCanBeSwitchedOff) {
  Haptics::Play(HapticPattern::Selection);
  Haptics::SetEnabled(false);
  Haptics::Play(HapticPattern::MediumImpact);
  EXPECT_THAT(felt, ElementsAre(HapticPattern::Selection));
}

TEST_F(DeviceTest, TheDefaultClockFollowsRealFrameTimeAcrossMidnight) {
  using std::chrono::year;
  auto& clock = Service<Clock>();
  clock.start = std::chrono::local_days(year(1970) / 1 / 1);
  // Ticks are ten millionths of a second counted from 1 January of the year 1, and 719,162 days
  // lie between that date and this one.
  EXPECT_EQ(clock.Ticks(), 719'162LL * 86'400 * 10'000'000);

  clock.start -= 1s;
  EXPECT_EQ(clock.Today(), year(1969) / 12 / 31);
  Time::SetScale(0);
  // The clock stands one second before midnight, so 1.1 seconds cross it, although the time scale
  // is 0.
  engine.Run(1.1s);
  EXPECT_EQ(clock.Today(), year(1970) / 1 / 1);
}

TEST(LanguageTest, LocalesGiveLanguagesByName) {
  const std::array<const char*, 3> cases[] = {
      {"af", "", "Afrikaans"},  {"en", "GB", "English"},           {"nb", "NO", "Norwegian"},
      {"vi", "", "Vietnamese"}, {"hr", "HR", "SerboCroatian"},     {"zh", "", "Chinese"},
      {"xx", "", "Unknown"},    {"zh", "CN", "ChineseSimplified"}, {"zh", "TW", "ChineseTraditional"},
      {"", "", "Unknown"},
  };
  for (const auto& [code, country, name] : cases) EXPECT_EQ(NameOf(LanguageOfLocale(code, country)), name);
}

}  // namespace
}  // namespace penny
