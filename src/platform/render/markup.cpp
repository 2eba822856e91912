#include "platform/render/markup.h"

#include <vector>

#include "platform/render/cairo_tools.h"

namespace penny {
namespace {

/// `<sprite index=0>` is the piece "picture0" of this sheet.
constexpr std::string_view kNumberedPictures = "ui/text_pictures#picture";

std::optional<std::string> After(std::string_view prefix, std::string_view tag) {
  return tag.starts_with(prefix) ? std::optional<std::string>(tag.substr(prefix.size())) : std::nullopt;
}

Color ColorNamed(const std::string& name) {
  if (name == "white") return colors::kWhite;
  if (name == "red") return colors::kRed;
  if (name == "green") return colors::kGreen;
  if (name == "yellow") return colors::kYellow;
  return Data().WithText(name).AsColor();
}

class TagReader {
 public:
  explicit TagReader(Markup& markup) : markup_(markup) {}

  /// False when what stands between the brackets is no tag.
  bool Apply(std::string_view tag) try {
    if (tag == "br") {
      markup_.plain += '\n';
    } else if (const auto color = After("color=", tag)) {
      colors_.emplace_back(ColorNamed(*color));
      NoteColor();
    } else if (tag == "/color" && colors_.size() > 1) {
      colors_.pop_back();
      NoteColor();
    } else if (const auto name = After("sprite=", tag)) {
      AddPicture(Art::Named(*name));
    } else if (const auto number = After("sprite index=", tag)) {
      AddPicture(Art::Named(std::string(kNumberedPictures) + *number));
    } else {
      return false;
    }
    return true;
  } catch (const ContentError&) {
    return false;
  }

 private:
  void NoteColor() { markup_.colorChanges[markup_.plain.size()] = colors_.back(); }

  void AddPicture(Art art) {
    markup_.pictures[markup_.plain.size()] = art;
    markup_.plain += Markup::kPlaceholder;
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
