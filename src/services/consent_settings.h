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
  ~ConsentSettings() override;

  /// Opens the dialog, with the game's sound paused.
  void ShowPage(int page);
  void SetFullConsent();
  /// Opens the address that the label shows.
  void ConsentPrivacyLink(Handle<Text> txt);
};

}  // namespace penny
