/*
 * Loads a small settings.yaml as the defaults, lays YAML texts over it with Override, and checks
 * either the values read back or the error message. ContentErrorOf yields the message of the
 * expected failure, and the number after "(settings):" counts lines within the override text.
 */
#include "platform/settings/settings.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace penny {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

struct SettingsTest : testing::Test {
  TestEngine engine{Files{{"settings.yaml", R"(
debug: {password: ""}
ads:
  enabled: true
  video: {seconds: 5, outcome: reward}
remote: {}
)"}}};
  Settings& settings = Service<Settings>();
};

TEST_F(SettingsTest, OverridesLieOverTheDefaults) {
  // Nested maps and dotted keys reach the same settings. 0042 must come back as text with its
  // zeros, and remote accepts a key that the defaults do not list.
  settings.Override("ads: {video: {seconds: 2.5}}\ndebug.password: 0042\nremote: {anything: 7}");

  EXPECT_EQ(settings.Number("ads.video.seconds"), 2.5);
  EXPECT_EQ(settings.Text("debug.password"), "0042");
  EXPECT_EQ(settings.Read("remote", [](const Data& map) { return map["anything"].Integer(); }), 7);
  EXPECT_TRUE(settings.Flag("ads.enabled"));
  EXPECT_EQ(settings.Text("ads.video.outcome"), "reward");
}

TEST_F(SettingsTest, FaultsNameTheFileTheLineAndTheKey) {
  const std::pair<std::string, std::string> cases[] = {
      {"ads:\n  enabled: maybe", "(settings):2: setting 'ads.enabled': expected true or false, found 'maybe'"},
      {"\nads.video.seconds: long", "(settings):2: setting 'ads.video.seconds': expected a number"},
      {"ads:\n  enabeld: true", "(settings):2: unknown setting 'ads.enabeld'; did you mean 'ads.enabled'?"},
      {"debug.password: [a]", "(settings):1: setting 'debug.password': expected a text"},
      {"ads: 3", "(settings):1: expected settings"},
      {"ads: {enabled: true", "(settings):1: "},
  };
  for (const auto& entry : cases) {
    EXPECT_THAT(ContentErrorOf([&] { settings.Override(entry.first); }), HasSubstr(entry.second));
  }

  // A misspelt word is still a text, so Override accepts it; the fault shows only when OneOf reads
  // it, yet it still names the line.
  settings.Override("ads.video.outcome: rewrad");
  EXPECT_THAT(ContentErrorOf([&] {
                settings.OneOf<int>("ads.video.outcome", {{"reward", 1}});
              }),
              HasSubstr("(settings):1: setting 'ads.video.outcome': unknown value 'rewrad'"));
}

TEST_F(SettingsTest, AFileOfAliasesThatStandsForBillionsOfValuesFailsEarlyWithItsLine) {
  // Each list holds the one before it ten times: a stands for 10 values, b for 100 and i for a
  // billion, all in nine short lines.
  std::string yaml = "a: &a [x, x, x, x, x, x, x, x, x, x]\n";
  for (const char name : std::string_view("bcdefghi")) {
    yaml += fmt::format("{0}: &{0} [*{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}]\n", name,
                        static_cast<char>(name - 1));
  }
  EXPECT_THAT(ContentErrorOf([&] { settings.Override(yaml); }),
              MatchesRegex(R"(\(settings\):[0-9]+: the file stands for more than 200000 values)"));
}

TEST_F(SettingsTest, AMistypedSecretStaysOutOfTheMessage) {
  // Without a space after the colon, YAML reads password:sesame as one word, so the secret lands
  // in a key or in a value of the wrong kind, which other messages quote.
  for (const std::string yaml : {"debug:\n  password:sesame", "debug: {password:sesame}", "debug.pasword: sesame"}) {
    const std::string message = ContentErrorOf([&] { settings.Override(yaml); });
    EXPECT_THAT(message, HasSubstr("(settings):"));
    EXPECT_THAT(message, Not(HasSubstr("sesame")));
  }
}

}  // namespace
}  // namespace penny
