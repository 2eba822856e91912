/*
 * Indexes an SVG's elements by their byte offsets and cuts out pieces of the original text as
 * markup that can stand alone. `SvgReader` runs once, inside the `SvgFile` constructor, and fills
 * the elements, ids and root attributes from parser callbacks. `Excerpt` then copies one element
 * by its offsets, wraps it in its ancestor groups and appends the definitions that `Gather` finds
 * by following references.
 */
#include "platform/render/svg_file.h"

#include <expat.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <optional>

#include "platform/content/content.h"
#include "platform/render/cairo_tools.h"

namespace penny {
namespace {

/// The translation that a transform list starts with.
Vec2 TranslationOf(const char* transform) {
  constexpr std::string_view kOpening = "translate(";
  transform += std::strspn(transform, " ");
  // A list that opens with something else, such as `scale(2) translate(3)`, counts as no
  // translation.
  if (!std::string_view(transform).starts_with(kOpening)) return {};
  char* rest = nullptr;
  const double x = g_ascii_strtod(transform + kOpening.size(), &rest);
  // For `translate(5)` the second parse stops at the bracket and gives 0, which is also SVG's
  // default for y.
  return {x, g_ascii_strtod(rest + std::strspn(rest, " ,"), nullptr)};
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  for (size_t begin = 0; (begin = text.find_first_not_of(' ', begin)) != std::string_view::npos;) {
    // After the last word `find` gives npos, and `substr` cuts the huge count down to what is
    // left.
    begin += words.emplace_back(text.substr(begin, text.find(' ', begin) - begin)).size();
  }
  return words;
}

// One value can hold several: `fill:url(#a);stroke:url(#b)` adds a and b.
void AddUrlReferences(std::string_view value, std::vector<std::string>& references) {
  constexpr std::string_view kOpening = "url(#";
  for (size_t at = 0; (at = value.find(kOpening, at)) != std::string_view::npos;) {
    at += kOpening.size();
    references.emplace_back(value.substr(at, value.find(')', at) - at));
  }
}

}  // namespace

class SvgReader {
 public:
  explicit SvgReader(SvgFile& file) : file_(file) {}

  void Read() {
    XML_SetUserData(parser_.get(), this);
    XML_SetElementHandler(
        parser_.get(),
        [](void* self, const char* tag, const char** attributes) {
          static_cast<SvgReader*>(self)->Open(tag, attributes);
        },
        [](void* self, const char* /*tag*/) { static_cast<SvgReader*>(self)->Close(); });
    // The text goes in as one final chunk, so the parser's byte positions are offsets into
    // `text_`.
    if (XML_Parse(parser_.get(), file_.text_.data(), static_cast<int>(file_.text_.size()), 1) != XML_STATUS_OK) {
      throw ContentError(file_.path_, Line(), XML_ErrorString(XML_GetErrorCode(parser_.get())));
    }
    if (fault_) throw ContentError(*fault_);
    // A successful parse implies a root element, so `front` has one to return.
    if (file_.elements_.front().tag != "svg") throw ContentError(file_.path_, 1, "expected an <svg> element");
    // Checked after the whole parse, because an element may refer to an id that is defined further
    // down.
    for (const auto& element : file_.elements_) {
      for (const std::string& id : element.references) {
        if (!file_.Has(id)) throw ContentError(file_.path_, element.line, UnknownName("id", id, file_.Ids()));
      }
    }
  }

 private:
  int Line() const { return static_cast<int>(XML_GetCurrentLineNumber(parser_.get())); }
  size_t TagBegin() const { return XML_GetCurrentByteIndex(parser_.get()); }
  size_t TagEnd() const { return TagBegin() + XML_GetCurrentByteCount(parser_.get()); }

  void Open(const char* tag, const char** attributes) {
    // `open_` starts at 0, so the root becomes its own parent, and a climb through the parents has
    // to stop at 0.
    const size_t index = file_.elements_.size();
    file_.elements_.push_back(
        {.tag = tag, .line = Line(), .parent = open_, .begin = TagBegin(), .contentBegin = TagEnd()});
    open_ = index;
    for (; *attributes != nullptr; attributes += 2) {
      ReadAttribute(attributes[0], attributes[1]);
      if (index == 0) KeepRootAttribute(attributes[0], attributes[1]);
    }
  }

  void Close() {
    auto& element = file_.elements_[open_];
    // For `<g/>` the parser reports an end of length 0 just past the tag, so the content is empty
    // and `end` is still right.
    element.contentEnd = TagBegin();
    element.end = TagEnd();
    // Descendants were appended after this element, so the count is one past the last of them. If
    // g is 1 and holds paths 2 and 3, closing it stores 4.
    element.subtreeEnd = file_.elements_.size();
    open_ = element.parent;
  }

  void ReadAttribute(std::string_view name, const char* value) {
    auto& element = file_.elements_[open_];
    if (name == "id") {
      // `emplace` leaves the first owner of an id in place, and only the first duplicate is
      // reported.
      const bool isNew = file_.byId_.emplace(value, open_).second;
      if (!isNew && !fault_) fault_.emplace(file_.path_, Line(), fmt::format("the id '{}' is given twice", value));
    } else if (name == "class") {
      element.classes = Words(value);
    } else if (name == "transform") {
      element.translation = TranslationOf(value);
    } else if (element.tag == "pattern" && (name == "x" || name == "y" || name == "width" || name == "height")) {
      element.patternLengths.push_back(static_cast<float>(g_ascii_strtod(value, nullptr)));
    } else if (name.ends_with("href") && value[0] == '#') {
      // Matches both `href` and `xlink:href`.
      element.references.emplace_back(value + 1);
    } else if (name != "d") {
      AddUrlReferences(value, element.references);
    }
  }

  void KeepRootAttribute(std::string_view name, const char* value) {
    // The renderer writes its own view box and aspect ratio, and an attribute given twice would
    // make the markup malformed.
    if (name == "width" || name == "height" || name == "viewBox" || name == "preserveAspectRatio") return;
    // The parser has already resolved entities, so `&amp;` arrives as a bare `&` and must be
    // escaped before it goes back into markup.
    const Owned<char, g_free> escaped(g_markup_escape_text(value, -1));
    file_.rootAttributes_ += fmt::format(R"( {}="{}")", name, escaped.get());
  }

  SvgFile& file_;
  // Made without namespace handling, so `xmlns` declarations arrive as plain attributes and are
  // kept with the root's. Excerpts need them for prefixes such as `xlink:`.
  Owned<XML_ParserStruct, XML_ParserFree> parser_{XML_ParserCreate("UTF-8")};
  size_t open_ = 0;
  /// Kept until the parser has returned, since an exception must not pass through it.
  std::optional<ContentError> fault_;
};

SvgFile::SvgFile(std::string path) : path_(std::move(path)), text_(ReadFile(path_)) { SvgReader(*this).Read(); }

std::vector<std::string> SvgFile::Ids() const { return NamesOf(byId_); }

void SvgFile::Gather(size_t index, std::set<size_t>& gathered, std::set<std::string>& classes) const {
  // The set is also what ends the recursion when references form a circle.
  if (!gathered.insert(index).second) return;
  for (size_t inner = index; inner < elements_[index].subtreeEnd; ++inner) {
    classes.insert(elements_[inner].classes.begin(), elements_[inner].classes.end());
    // `at` finds each id, since `Read` has rejected references to missing ones. Only the start of
    // a subtree enters `gathered`; what lies inside is copied with it.
    for (const std::string& id : elements_[inner].references) Gather(byId_.at(id), gathered, classes);
  }
}

float SvgFile::PatternGrid(const std::set<size_t>& gathered, Vec2 pivot) const {
  std::vector<float> lengths = {pivot.x, pivot.y};
  bool hasPattern = false;
  for (const size_t index : gathered) {
    const Element& element = elements_[index];
    if (element.tag != "pattern") continue;
    hasPattern = true;
    lengths.insert(lengths.end(), element.patternLengths.begin(), element.patternLengths.end());
  }
  if (!hasPattern) return 0;
  int grid = 0;
  for (const float length : lengths) {
    // NaN fails the comparison and infinity the limit, which also keeps the cast within int.
    if (length != std::round(length) || std::abs(length) > 1e6F) return 0;
    // gcd(0, n) is n, so 0 is a neutral start. Pivot (30, 45) with a 10 by 10 tile at (0, 0) gives
    // 5.
    grid = std::gcd(grid, static_cast<int>(length));
  }
  return static_cast<float>(grid);
}

SvgExcerpt SvgFile::Excerpt(const std::string& id) const {
  const size_t index = id.empty() ? 0 : byId_.at(id);
  const Element& piece = elements_[index];
  SvgExcerpt excerpt{.rootAttributes = rootAttributes_};
  std::set<size_t> gathered;
  Gather(index, gathered, excerpt.classes);
  // The root's own tags are left out, because the renderer puts the body inside an `<svg>` of its
  // own.
  if (index == 0) {
    excerpt.body = Text(piece.contentBegin, piece.contentEnd);
    excerpt.patternGrid = PatternGrid(gathered, {});
    return excerpt;
  }

  excerpt.body = Text(piece.begin, piece.end);
  excerpt.pivot = piece.translation;
  for (size_t above = piece.parent; above != 0; above = elements_[above].parent) {
    const Element& group = elements_[above];
    // Other ancestors are dropped; inside a copied `<defs>`, for one, the piece would not be
    // drawn.
    if (group.tag != "g") continue;
    excerpt.body = Text(group.begin, group.contentBegin) + excerpt.body + "</g>";
    excerpt.pivot += group.translation;
    excerpt.classes.insert(group.classes.begin(), group.classes.end());
    // Only the group's own references are followed, so the piece's siblings stay out.
    for (const std::string& reference : group.references) Gather(byId_.at(reference), gathered, excerpt.classes);
  }

  excerpt.body += "<defs>";
  // Starts after the root, whose text would bring in the whole file.
  for (size_t other = 1; other < elements_.size(); ++other) {
    const Element& element = elements_[other];
    if (other != index && element.tag != "style" && !gathered.contains(other)) continue;
    if (other != index) excerpt.body += Text(element.begin, element.end);
    // Skips the subtree, as nested elements came along with the copy. The piece itself is skipped
    // the same way, being in the body already. The loop's increment makes up for the 1.
    other = element.subtreeEnd - 1;
  }
  excerpt.body += "</defs>";
  excerpt.patternGrid = PatternGrid(gathered, excerpt.pivot);
  return excerpt;
}

}  // namespace penny
