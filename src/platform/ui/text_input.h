#pragma once

#include <string>

#include "platform/render/text.h"
#include "platform/ui/tap_area.h"

namespace penny {

/// One line that the player types. It has the keyboard from when it appears or is tapped.
class TextInput final : public TapArea {
 public:
  Ref<Text> label{this, "label"};
  /// Shows a dot for each character.
  Field<bool> masked{this, "masked", false};
  Field<int> maxLength{this, "maxLength", 24};
  /// After every change, also one by `SetValue`.
  Event<std::string> valueChanged;

  const std::string& Value() const { return value_; }
  void SetValue(std::string value);
  /// Appends UTF-8 text, without its control characters.
  void Type(const std::string& text);
  void Backspace();

  void OnTap() override;

 private:
  void OnActivate() override;
  void OnUpdate() override;

  std::string value_;
};

}  // namespace penny
