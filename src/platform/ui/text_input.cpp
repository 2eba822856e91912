/*
 * Holds a line of UTF-8 text, edits it at its end by whole characters, and rebuilds the label from
 * it on every update. Typing and deleting both go through SetValue, which raises the event only on
 * a real change.
 */
#include "platform/ui/text_input.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/registry.h"
#include "platform/ui/input.h"

namespace penny {
namespace {

// Later bytes of a UTF-8 character have the top bits 10. In é, bytes C3 A9, only C3 counts.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }
bool IsControl(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f'; }
int CharacterCount(const std::string& text) { return static_cast<int>(std::ranges::count_if(text, StartsCharacter)); }

/// Typed text must not be taken for tags.
std::string Plain(const std::string& text) {
  std::string plain;
  for (const char byte : text) plain += byte == '<' ? "<\u200B" : std::string(1, byte);
  return plain;
}

std::string Dots(int count) {
  std::string dots;
  for (int i = 0; i < count; ++i) dots += "\u2022";
  return dots;
}

}  // namespace

REGISTER_COMPONENT(TextInput);

void TextInput::SetValue(std::string value) {
  // Also ends the round when a listener sets the same value again.
  if (value == value_) return;
  value_ = value;
  valueChanged.Raise(value);
}

void TextInput::Type(const std::string& text) {
  std::string value = value_;
  for (const char byte : text) {
    // Tested only where a character starts, so one that was let in gets all its bytes. The rest of
    // the text is dropped.
    if (StartsCharacter(byte) && CharacterCount(value) >= maxLength) break;
    if (!IsControl(byte)) value += byte;
  }
  SetValue(std::move(value));
}

void TextInput::Backspace() {
  size_t length = value_.size();
  // Steps back over later bytes to the one that starts the character; an empty value stays empty.
  while (length > 0 && !StartsCharacter(value_[--length])) {
  }
  SetValue(value_.substr(0, length));
}

void TextInput::OnTap() { Service<Input>().Focus(*this); }

void TextInput::OnActivate() { Service<Input>().Focus(*this); }

void TextInput::OnUpdate() {
  // The caret keeps its room while it blinks, so that centred text stands still.
  const bool caretShows = Service<Input>().Focused() == this && std::fmod(Time::RealNow(), 1) < 0.6;
  label->text =
      (masked ? Dots(CharacterCount(value_)) : Plain(value_)) + (caretShows ? "|" : "<color=#00000000>|</color>");
}

}  // namespace penny
