/*
 * Runs the consent dialog: four pages of which one shows at a time, two switches, and the stored
 * choices behind them. While it is open the sound is paused and the ads are hidden; Close undoes
 * both. Accepting everything finishes at once, while accepting with a switch off leads to page 4,
 * where the player confirms or goes back to the switches. Flipping a switch stores its choice
 * immediately.
 */
#include "services/consent_settings.h"

#include <utility>

#include "core/custom_toggle.h"
#include "core/game_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/device/device.h"
#include "platform/render/text.h"
#include "platform/scene/registry.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/attribution.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "services/ads_manager.h"

namespace penny {
namespace {

constexpr const char* kAdsConsent = "ads_consent";
constexpr const char* kAnalyticsConsent = "analytics_consent";
/// Whether the dialog opens again at the next start.
constexpr const char* kAskAgain = "show_consent_header";

// Yes is 1 and no is -1, which leaves a choice that was never made distinct from a refusal.
void StoreChoice(const char* key, bool yes) { Prefs::SetInt(key, yes ? 1 : -1); }

/// A switch that was never touched is shown as on, but is no consent yet.
bool ShownChoice(const char* key) { return Prefs::GetInt(key, 1) == 1; }

void AskAgainUnlessBothGiven() {
  // Reads the stored choices, so callers store them first. Ads 1 with analytics -1 stores 1, to
  // ask again; both at 1 store -1.
  StoreChoice(kAskAgain, Prefs::GetInt(kAdsConsent) != 1 || Prefs::GetInt(kAnalyticsConsent) != 1);
}

void StoreChoices(bool ads, bool analytics) {
  StoreChoice(kAdsConsent, ads);
  StoreChoice(kAnalyticsConsent, analytics);
}

void Complete(bool ads, bool analytics) {
  StoreChoices(ads, analytics);
  AskAgainUnlessBothGiven();
  Prefs::SetInt("consent_shown", 1);
  Service<AdMediation>().SetUserConsent(ads);
}

void ShowHeaderButton(bool show) { GameManager::Instance->globalUI->consentHeader->node->SetActive(show); }

}  // namespace

REGISTER_COMPONENT(ConsentSettings);

ConsentSettings::ConsentSettings() {
  Expose("ShowPage", &ConsentSettings::ShowPage);
  Expose("ConsentPrivacyLink", &ConsentSettings::ConsentPrivacyLink);
}

void ConsentSettings::OnCreate() {
  // The page is captured by value, because the parameter is gone by the time of the click.
  const auto turnTo = [this](int page) { return [this, page] { ShowPage(page); }; };
  page1AcceptBtn_->clicked.Subscribe(this, Call(&ConsentSettings::SetFullConsent));
  page1DataBtn_->clicked.Subscribe(this, turnTo(2));
  page2AcceptBtn_->clicked.Subscribe(this, Call(&ConsentSettings::SetFullConsent));
  page2NextBtn_->clicked.Subscribe(this, turnTo(3));
  page3AcceptBtn_->clicked.Subscribe(this, Call(&ConsentSettings::AcceptSwitches));
  page3BackBtn_->clicked.Subscribe(this, turnTo(2));
  page4FixBtn_->clicked.Subscribe(this, turnTo(3));
  page4UnderstandBtn_->clicked.Subscribe(this, Call(&ConsentSettings::ConfirmPartialConsent));
}

void ConsentSettings::OnActivate() {
  // Before subscribing, so that showing the choices stores nothing.
  analyticsToggle_->SetValue(ShownChoice(kAnalyticsConsent));
  adsToggle_->SetValue(ShownChoice(kAdsConsent));
  analyticsToggle_->toggled.Subscribe(this, AnalyticsToggled);
  adsToggle_->toggled.Subscribe(this, AdsToggled);
}

// Every frame, because a scene or a screen that comes up behind the dialog brings the ads back.
void ConsentSettings::OnUpdate() { HideAds(); }

void ConsentSettings::HideAds() {
  // Read before HideMrec clears the flag. It is only ever set here, since the next frame finds the
  // rectangle already hidden and must not forget that it was shown.
  if (AdsManager::instance->IsMrecShown()) mrecWasShown_ = true;
  AdsManager::instance->HideMrec();
  AdsManager::instance->HideBanner();
}

void ConsentSettings::OnDeactivate() {
  // Undoes the subscriptions of OnActivate, which are made anew at each opening. The toggles may
  // be gone by now, hence the tests.
  if (analyticsToggle_) analyticsToggle_->toggled.Unsubscribe(this);
  if (adsToggle_) adsToggle_->toggled.Unsubscribe(this);
}

void ConsentSettings::ShowPage(int page) {
  // A number outside 1 to 4 would leave the dialog open with no page.
  page1_->SetActive(page == 1);
  page2_->SetActive(page == 2);
  page3_->SetActive(page == 3);
  page4_->SetActive(page == 4);
  // Only Close lifts the pause, so every way out of the dialog has to pass through it.
  AudioListener::SetPaused(true);
  HideAds();
  ShowHeaderButton(false);
  node->SetActive(true);
}

void ConsentSettings::AdsToggled(bool newValue) {
  Log::Error("Ads toggled:{}", newValue ? "True" : "False");
  StoreChoice(kAdsConsent, newValue);
  // Mediation hears of the change at once, without waiting for an accept button.
  Service<AdMediation>().SetUserConsent(newValue);
  AskAgainUnlessBothGiven();
}

void ConsentSettings::AnalyticsToggled(bool newValue) {
  Log::Error("Analytics toggled:{}", newValue ? "True" : "False");
  StoreChoice(kAnalyticsConsent, newValue);
  AskAgainUnlessBothGiven();
}

void ConsentSettings::SetFullConsent() {
  Log::Error("Set full consent.");
  Complete(true, true);
  Close();
}

void ConsentSettings::AcceptSwitches() {
  // Kept in fields, because page 4 confirms these values and not the switches.
  analyticsChecked_ = analyticsToggle_->Value();
  adsChecked_ = adsToggle_->Value();
  if (analyticsChecked_ && adsChecked_) {
    SetFullConsent();
  } else {
    // Makes a choice out of a switch that was shown as on but never touched. The dialog is marked
    // as shown only once page 4 is confirmed.
    StoreChoices(adsChecked_, analyticsChecked_);
    ShowPage(4);
  }
}

void ConsentSettings::ConfirmPartialConsent() {
  Complete(adsChecked_, analyticsChecked_);
  // Follows a refusal of analytics only; refusing ads alone does not lead here.
  if (!analyticsChecked_) Service<Attribution>().ForgetMe();
  // ShowPage hid the header button. After full consent it stays hidden; here it offers a way back
  // to the choices.
  ShowHeaderButton(true);
  Close();
}

void ConsentSettings::Close() {
  // Where the rectangle was hidden, it would now hang over a story or over the switches of the settings.
  if (std::exchange(mrecWasShown_, false)) AdsManager::instance->ShowMrec();
  AdsManager::instance->ShowBanner();
  AudioListener::SetPaused(false);
  // Must go with the ads' return: while the node is active, OnUpdate hides them again.
  node->SetActive(false);
}

// The label's visible text is itself the address that opens, so it must hold nothing else.
void ConsentSettings::ConsentPrivacyLink(Handle<Text> txt) { Device::OpenURL(txt->text); }

}  // namespace penny
