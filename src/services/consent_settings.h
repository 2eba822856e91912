#pragma once

#include "platform/scene/field.h"

namespace penny {

class Button;
class CustomToggle;
class Text;

/// The dialog that asks for consent to personalised ads and to analytics. Its pages: 1 introduction, 2 explanation,
/// 3 the two switches, 4 confirmation of a partial consent.
class ConsentSettings final : public Component {
 public:
  ConsentSettings();

  /// Opens the dialog, with the game's sound paused.
  void ShowPage(int page);
  void SetFullConsent();
  /// Opens the address that the label shows.
  void ConsentPrivacyLink(Handle<Text> txt);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnUpdate() override;
  void OnDeactivate() override;

  static void AdsToggled(bool newValue);
  static void AnalyticsToggled(bool newValue);
  void AcceptSwitches();
  void ConfirmPartialConsent();
  void HideAds();
  void Close();

  Ref<Node> page1_{this, "page1"};
  Ref<Node> page2_{this, "page2"};
  Ref<Node> page3_{this, "page3"};
  Ref<Node> page4_{this, "page4"};
  Ref<Button> page1AcceptBtn_{this, "page1AcceptBtn"};
  Ref<Button> page1DataBtn_{this, "page1DataBtn"};
  Ref<Button> page2AcceptBtn_{this, "page2AcceptBtn"};
  Ref<Button> page2NextBtn_{this, "page2NextBtn"};
  Ref<Button> page3AcceptBtn_{this, "page3AcceptBtn"};
  Ref<Button> page3BackBtn_{this, "page3BackBtn"};
  Ref<Button> page4FixBtn_{this, "page4FixBtn"};
  Ref<Button> page4UnderstandBtn_{this, "page4UnderstandBtn"};
  Ref<CustomToggle> analyticsToggle_{this, "analyticsToggle"};
  Ref<CustomToggle> adsToggle_{this, "adsToggle"};
  /// The switches as they stood when page 3 was accepted.
  bool analyticsChecked_ = true;
  bool adsChecked_ = true;
  bool mrecWasShown_ = false;
};

}  // namespace penny
