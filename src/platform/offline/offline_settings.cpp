/*
 * Reads and checks the settings of the offline SDKs: keys by their form, counts and the delay by
 * their sign, consent against a fixed list of words. Most checks run in a function handed to
 * Settings, which fails on the value itself so that the complaint can name its place. Results are
 * not cached here, so each call asks the settings again.
 */
#include "platform/offline/offline_settings.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/services.h"
#include "platform/settings/settings.h"

namespace penny {
namespace {

// The length includes the hyphens, whose number must match exactly.
struct KeyForm {
  size_t length;
  std::string_view alphabet;
  std::string_view description;
  int hyphens = 0;
};

constexpr std::string_view kLowercase = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr KeyForm kAdUnitId{16, "0123456789abcdef", "lowercase hexadecimal digits"};
constexpr KeyForm kAppToken{12, kLowercase, "lowercase letters and digits"};
constexpr KeyForm kEventToken{6, kLowercase, "lowercase letters and digits"};
// The alphabet lets a hyphen stand anywhere, so the count limits them: 85 letters and digits and
// one hyphen make 86.
constexpr KeyForm kSdkKey{86, "-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
                          "characters: letters, digits and one hyphen", 1};

/// The complaint never quotes the value, which may be a real key with a slip in it.
std::string ReadKey(const std::string& setting, const KeyForm& form) {
  return Service<Settings>().Read(setting, [&form](const Data& value) {
    // Anything but text is treated as empty and fails on its length, with the same complaint as a
    // malformed key.
    std::string text = value.IsText() ? value.Text() : "";
    if (text.size() != form.length || text.find_first_not_of(form.alphabet) != std::string::npos ||
        std::ranges::count(text, '-') != form.hyphens) {
      value.Fail(fmt::format("expected {} {}", form.length, form.description));
    }
    return text;
  });
}

int ReadCount(const std::string& setting) {
  return Service<Settings>().Read(setting, [](const Data& value) {
    if (value.Integer() < 0) value.Fail("expected a count of 0 or more");
    return value.Integer();
  });
}

}  // namespace

SdkKeys ReadSdkKeys() {
  // Members are initialised in the order written, so with several bad keys the first of them is
  // the one reported.
  SdkKeys keys{.adSdkKey = ReadKey("ads.sdkKey", kSdkKey),
               .bannerAdUnitId = ReadKey("ads.banner.adUnitId", kAdUnitId),
               .interstitialAdUnitId = ReadKey("ads.interstitial.adUnitId", kAdUnitId),
               .rewardedAdUnitId = ReadKey("ads.rewarded.adUnitId", kAdUnitId),
               .attributionAppToken = ReadKey("attribution.appToken", kAppToken)};
  const std::string section = "attribution.eventTokens.";
  // The milestones are whatever names the settings list: "attribution.eventTokens.x" becomes the
  // entry "x".
  for (const std::string& milestone : Service<Settings>().KeysBelow(section)) {
    keys.eventTokens[milestone] = ReadKey(section + milestone, kEventToken);
  }
  return keys;
}

AdFaults ReadAdFaults(const std::string& format) {
  // "rewarded" gives "ads.rewarded.", and so the setting "ads.rewarded.noFill".
  const std::string section = "ads." + format + ".";
  return {.loadFailures = ReadCount(section + "loadFailures"),
          .displayFailures = ReadCount(section + "displayFailures"),
          .noFill = Service<Settings>().Flag(section + "noFill")};
}

ConsentDialogState ReadConsentDialogState() {
  using enum ConsentDialogState;
  return Service<Settings>().OneOf<ConsentDialogState>(
      "ads.consent", {{"applies", Applies}, {"does-not-apply", DoesNotApply}, {"unknown", Unknown}});
}

Seconds ReadStartUpDelay() {
  return Service<Settings>().Read("ads.startUpDelay", [](const Data& value) {
    // 0 passes, though the queue still holds the start back to a later frame.
    if (value.Number() < 0) value.Fail("expected 0 seconds or more");
    return Seconds(value.Number());
  });
}

}  // namespace penny
