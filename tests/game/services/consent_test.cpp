/*
 * Walks through the consent dialog by tapping its buttons and checks the stored answers, the ads
 * and sound around it, and the fate of the attribution journal. Answers live in the prefs, which
 * survive `Restart`, so calling `StartWhereConsentApplies` again within a test acts as the next
 * launch of the same installation and shows whether the dialog returns.
 */
#include "core/custom_toggle.h"
#include "platform/audio/audio_listener.h"
#include "platform/device/device.h"
#include "platform/render/text.h"
#include "platform/store/prefs.h"
#include "services/analytics_extension.h"
#include "services_fixture.h"

namespace penny {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ConsentTest : public ServicesTest {
 protected:
  void StartWhereConsentApplies(const std::string& scene = "Lobby") {
    // Restarting brings back the shipped settings, so the override has to follow it and still
    // precede the start.
    Restart();
    Set("ads.consent: applies");
    Start(scene);
  }

  void TapEach(std::initializer_list<const char*> names) {
    for (const char* name : names) game.Tap(name, 2s);
  }

  static bool IsOpen() { return Harness::IsShown("consentSettings"); }

  /// Ads, analytics, ask again, completed; 0 for a key that is absent.
  static std::vector<int> Stored() {
    // A refusal is stored as -1, which keeps it apart from a question not yet answered.
    return {Prefs::GetInt("ads_consent"), Prefs::GetInt("analytics_consent"), Prefs::GetInt("show_consent_header"),
            Prefs::GetInt("consent_shown")};
  }
};

TEST_F(ConsentTest, IsAskedOnlyWhereItAppliesAndUntilEverythingIsAccepted) {
  Start();
  EXPECT_FALSE(IsOpen());

  StartWhereConsentApplies();
  EXPECT_TRUE(AudioListener::IsPaused());
  EXPECT_FALSE(Harness::IsShown("banner"));
  EXPECT_FALSE(Harness::IsShown("promotion"));
  TapEach({"page1DataBtn", "page2NextBtn", "page3BackBtn"});
  // Leafing through the pages stores nothing, so the next launch asks again from page 1.
  EXPECT_THAT(Stored(), ElementsAre(0, 0, 0, 0));

  StartWhereConsentApplies();
  game.Tap("page1AcceptBtn");
  EXPECT_THAT(Stored(), ElementsAre(1, 1, -1, 1));
  EXPECT_THAT(Recorded("ads", "consent"), ElementsAre("consent_given {format: all}"));
  EXPECT_FALSE(AudioListener::IsPaused());
  EXPECT_TRUE(Harness::IsShown("banner"));
  EXPECT_TRUE(Harness::IsShown("promotion"));
  EXPECT_FALSE(Harness::IsShown("consentHeader"));

  StartWhereConsentApplies();
  EXPECT_FALSE(IsOpen());
}

TEST_F(ConsentTest, DecliningAnalyticsErasesTheAttributionRecordForGood) {
  StartWhereConsentApplies();
  TapEach({"page1DataBtn", "page2NextBtn", "analyticsChoice/switch"});
  // The switch stores the refusal at once, before the dialog is completed; only the last value
  // waits for the final button.
  EXPECT_THAT(Stored(), ElementsAre(0, -1, 1, 0));
  game.Tap("page3AcceptBtn");
  EXPECT_THAT(Recorded("attribution"), ElementsAre("session_started"));
  game.Tap("page4UnderstandBtn");
  EXPECT_THAT(Stored(), ElementsAre(1, -1, 1, 1));
  EXPECT_THAT(Recorded("ads", "consent"), ElementsAre("consent_given {format: all}"));

  // The dialog was completed, yet it opens again because the third value is still 1.
  StartWhereConsentApplies();
  EXPECT_TRUE(IsOpen());
  EXPECT_FALSE(Harness::Get<CustomToggle>("analyticsChoice/switch").Value());
  // This milestone normally reaches the attribution journal too; the empty result shows that the
  // old entries are gone and that no new ones are written.
  AnalyticsExtension::LogAllLevelsComplete();
  EXPECT_THAT(Recorded("attribution"), IsEmpty());
}

TEST_F(ConsentTest, TheHeaderButtonReopensTheChoicesAndEachTapActsOnce) {
  StartWhereConsentApplies();
  TapEach({"page1DataBtn", "page2NextBtn", "adsChoice/switch", "page3AcceptBtn", "page4FixBtn", "page3AcceptBtn",
           "page4UnderstandBtn"});
  EXPECT_THAT(Stored(), ElementsAre(-1, 1, 1, 1));
  EXPECT_THAT(Recorded("attribution"), ElementsAre("session_started"));

  // The header leads straight to page 3, and with both choices now accepted, its button closes the
  // dialog without passing through page 4.
  TapEach({"consentHeader", "adsChoice/switch", "page3AcceptBtn"});
  EXPECT_FALSE(IsOpen());
  EXPECT_THAT(Stored(), ElementsAre(1, 1, -1, 1));
  // The whole list is compared, so a switch that reacted twice after the dialog was reopened would
  // show up as an extra line.
  EXPECT_THAT(game.Errors(), ElementsAre("Ads toggled:False", "Ads toggled:True", "Set full consent."));
}

TEST_F(ConsentTest, OnAFirstLaunchItStaysOverLevelOneAndLeavesNoRectangleThere) {
  Set("ads.consent: applies");
  game.Launch();
  game.RunUntilScene("VideoLevel");
  EXPECT_FALSE(Harness::IsShown("banner"));
  TapEach({"page1DataBtn", "page2AcceptBtn"});
  EXPECT_TRUE(Harness::IsShown("banner"));
  EXPECT_FALSE(Harness::IsShown("promotion"));
}

TEST_F(ConsentTest, FromTheSettingsItOpensAtTheChoicesAndLeavesThePanelUncovered) {
  StartWhereConsentApplies();
  // The settings panel is still open beneath the dialog, so closing the dialog must not bring the
  // rectangle back over it.
  TapEach({"page1AcceptBtn", "settingsButton", "privacyButton", "page3AcceptBtn"});
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(Harness::IsShown("promotion"));
}

TEST_F(ConsentTest, ThePolicyLinkOpensTheAddressThatItShows) {
  struct Browser : DeviceBackEnd {
    void Open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
  } browser;
  StartWhereConsentApplies();
  Services::Current()->Provide<DeviceBackEnd>(browser);
  game.Tap("policyLink");
  EXPECT_THAT(browser.opened, ElementsAre(*Harness::Get<Text>("policyLink").text));
  // `browser` is a local while `game` is a member of the fixture, so the services must let go of
  // it before the test body ends.
  Restart();  // while the browser exists
}

}  // namespace
}  // namespace penny
