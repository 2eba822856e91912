#include "platform/render/markup.h"

#include <algorithm>
#include <vector>

#include "platform/render/cairo_tools.h"

namespace penny {
namespace {

/// `<sprite index=0>` is the piece "picture0" of this sheet.
constexpr std::string_view kNumberedPictures = "ui/text_pictures#picture";

/// A name of letters, then `>`, or `=` or a space and a value: "b", "/color", "size=40". "<3" and "<err-localization>"
/// are text.
bool LooksLikeATag(std::string_view tag) {
  if (tag.starts_with('/')) tag.remove_prefix(1);
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  const size_t name = std::ranges::find_if_not(tag, isLetter) - tag.begin();
  return name > 0 && (name == tag.size() || tag[name] == '=' || tag[name] == ' ') && tag.find('<') == tag.npos;
}

std::optional<std::string> After(std::string_view prefix, std::string_view tag) {
  return tag.starts_with(prefix) ? std::optional<std::string>(tag.substr(prefix.size())) : std::nullopt;
}

std::optional<Color> ColorNamed(const std::string& name) try {
  if (name == "white") return colors::kWhite;
  if (name == "red") return colors::kRed;
  if (name == "green") return colors::kGreen;
  if (name == "yellow") return colors::kYellow;
  return Data().WithText(name).AsColor();
} catch (const ContentError&) {
  return std::nullopt;
}

class TagReader {
 public:
  explicit TagReader(Markup& markup) : markup_(markup) {}

  /// False when what stands between the brackets is no tag. A tag that this text cannot obey, such as "b" or a
  /// colour of no name, is left out.
  bool Apply(std::string_view tag) {
    if (!LooksLikeATag(tag)) return false;
    if (tag == "br") {
      markup_.plain += '\n';
    } else if (const auto color = After("color=", tag)) {
      // An unknown colour keeps the one before, so that its closing tag still closes it.
      const std::optional<Color> named = ColorNamed(*color);
      colors_.push_back(named ? named : colors_.back());
      NoteColor();
    } else if (tag == "/color" && colors_.size() > 1) {
      colors_.pop_back();
      NoteColor();
    } else if (const auto name = After("sprite=", tag)) {
      AddPicture(*name);
    } else if (const auto number = After("sprite index=", tag)) {
      AddPicture(std::string(kNumberedPictures) + *number);
    }
    return true;
  }

 private:
  void NoteColor() { markup_.colorChanges[markup_.plain.size()] = colors_.back(); }

  void AddPicture(const std::string& name) try {
    markup_.pictures[markup_.plain.size()] = Art::Named(name);
    markup_.plain += Markup::kPlaceholder;
  } catch (const ContentError&) {
    // A picture that is not there is left out.
  }

  Markup& markup_;
  std::vector<std::optional<Color>> colors_{std::nullopt};
};

}  // namespace

Markup::Markup(const std::string& tagged) {
  const Owned<char, g_free> valid(g_utf8_make_valid(tagged.data(), std::ssize(tagged)));
  TagReader tags(*this);
  for (std::string_view rest = valid.get(); !rest.empty(); rest.remove_prefix(1)) {
    const size_t end = rest.front() == '<' ? rest.find('>') : std::string_view::npos;
    if (end != std::string_view::npos && tags.Apply(rest.substr(1, end - 1))) {
      rest.remove_prefix(end);
    } else {
      plain += rest.front();
    }
  }
}

}  // namespace penny
