/*
 * Converts and checks values at the moment they are asked for: scalars stay as text until an
 * accessor parses them. Rejections end in `Fail`, which adds the file and line that the value
 * carries. Lists and maps sit behind shared pointers to const data, so copying a value doesn't
 * copy its children. The `With...` methods build new values through `As`, which carries the place
 * over.
 */
#include "platform/content/data.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace penny {
namespace {

// `from_chars` stops at the first character that doesn't fit, so the end is compared too: "12px"
// stops after "12" and yields nothing. Empty and overflowing text yield nothing either.
template <class T, class... Base>
std::optional<T> ReadWhole(std::string_view text, Base... base) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

bool Data::IsNumber() const {
  const auto number = ReadWhole<float>(text_);
  // `from_chars` also reads "inf" and "nan", which count as text here.
  return number && std::isfinite(*number);
}

const std::string& Data::Text() const {
  if (!IsText()) Expected("a text");
  return text_;
}

float Data::Number() const {
  const auto number = ReadWhole<float>(text_);
  if (!number || !std::isfinite(*number)) Expected("a number");
  return *number;
}

int Data::Integer() const {
  // "1.0" is refused, since reading stops at the point.
  const auto number = ReadWhole<int>(text_);
  if (!number) Expected("a whole number");
  return *number;
}

bool Data::Flag() const {
  if (text_ != "true" && text_ != "false") Expected("true or false");
  return text_ == "true";
}

Vec2 Data::Point() const {
  // The kind is tested first because `Items` would reject a text with its own, vaguer message.
  if (!IsList() || Items().size() != 2) Expected("[x, y]");
  return {Items()[0].Number(), Items()[1].Number()};
}

Vec3 Data::Point3(float z) const {
  // `Point` takes two items and rejects the rest, so a list of four is reported as "expected [x,
  // y]".
  if (!IsList() || Items().size() != 3) return {Point(), z};
  return {Items()[0].Number(), Items()[1].Number(), Items()[2].Number()};
}

Color Data::AsColor() const {
  // Six digits get an opaque alpha: "#ff5d8f" is read as 0xff5d8fff, so red is 0xff / 255 = 1,
  // green 0x5d / 255 = 0.36 and alpha 1.
  const std::string hex = text_.size() == 7 ? text_ + "ff" : text_;
  const auto bits = hex.size() == 9 && hex[0] == '#' ? ReadWhole<unsigned>(hex.substr(1), 16) : std::nullopt;
  if (!bits) Expected("a colour in quotes, like \"#ff5d8f\"");
  const auto channel = [value = *bits](unsigned shift) { return static_cast<float>((value >> shift) & 0xffU) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

const Data::List& Data::Items() const {
  // Static, because a reference is returned and an empty value has no list of its own.
  static const List none;
  if (!IsList() && !IsEmpty()) Expected("a list");
  return items_ ? *items_ : none;
}

const Data::Map& Data::Entries() const {
  static const Map none;
  if (!IsMap() && !IsEmpty()) Expected("a map of names and values");
  return entries_ ? *entries_ : none;
}

// The pointer leads into the shared map and lasts as long as some value still holds that map. A
// text or a list throws here instead of giving null.
const Data* Data::Find(std::string_view key) const {
  for (const auto& [name, value] : Entries()) {
    if (name == key) return &value;
  }
  return nullptr;
}

const Data& Data::operator[](std::string_view key) const {
  const Data* value = Find(key);
  if (value == nullptr) Fail(fmt::format("'{}' is missing", key));
  return *value;
}

const Data& Data::Optional(std::string_view key) const {
  static const Data empty;
  const Data* value = Find(key);
  return value != nullptr ? *value : empty;
}

float Data::NumberOr(std::string_view key, float fallback) const {
  const Data* value = Find(key);
  // The fallback covers a missing key alone; a value that is there but is no number still throws.
  return value != nullptr ? value->Number() : fallback;
}

float Data::NumberIn(Range range, std::string_view what) const {
  const float number = Number();
  if (number < range.low || number > range.high) {
    Fail(fmt::format("{} must be from {} to {}, not {}", what, range.low, range.high, text_));
  }
  return number;
}

void Data::RequireWithin(Range range, std::string_view what) const {
  if (IsNumber()) NumberIn(range, what);
  if (!IsList()) return;
  // Nested lists are searched too, and the item at fault reports its own line. Texts that aren't
  // numbers, and maps, pass unchecked.
  for (const Data& item : Items()) item.RequireWithin(range, what);
}

// An empty value gives no items, not a list of one.
Data::List Data::OneOrMany() const { return IsList() || IsEmpty() ? Items() : List{*this}; }

void Data::AllowKeys(std::initializer_list<std::string_view> keys) const {
  for (const auto& [name, value] : Entries()) {
    // Blamed on the entry's value, so the error points at the unknown key's own place and not at
    // the map's.
    if (std::ranges::find(keys, name) == keys.end()) value.Fail(UnknownName("key", name, {keys.begin(), keys.end()}));
  }
}

void Data::Fail(std::string_view message) const { throw ContentError(file_ ? *file_ : "(no file)", line_, message); }

std::string Data::Where() const { return fmt::format("{}:{}", file_ ? *file_ : "(no file)", line_); }

void Data::Expected(std::string_view what) const {
  const char* other = IsEmpty() ? "nothing" : (IsList() ? "a list" : "a map");
  Fail(fmt::format("expected {}, found {}", what, IsText() ? "'" + text_ + "'" : other));
}

// Copies the place but no content. The caller fills the one member that matches `kind`, which
// `Items` and `Entries` rely on.
Data Data::As(Kind kind) const {
  Data data;
  data.kind_ = kind;
  data.file_ = file_;
  data.line_ = line_;
  return data;
}

Data Data::WithText(std::string text) const {
  Data data = As(Kind::Text);
  data.text_ = std::move(text);
  return data;
}

Data Data::WithItems(List items) const {
  Data data = As(Kind::List);
  data.items_ = std::make_shared<const List>(std::move(items));
  return data;
}

Data Data::WithEntries(Map entries) const {
  Data data = As(Kind::Map);
  data.entries_ = std::make_shared<const Map>(std::move(entries));
  return data;
}

// The merge is shallow: {a: 1} over {a: 2, b: 3} gives {a: 1, b: 3}, and a nested map under a
// shared key is taken whole from this one. Entries from `base` keep their own file and line.
Data Data::Over(const Data& base) const {
  Map entries = Entries();
  for (const auto& entry : base.Entries()) {
    if (Find(entry.first) == nullptr) entries.push_back(entry);
  }
  return WithEntries(std::move(entries));
}

}  // namespace penny
