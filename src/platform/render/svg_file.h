#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace penny {

/// One element of a drawing as markup that stands alone, so that rasterising it costs nothing for the rest of the file
/// and shares nothing between threads.
struct SvgExcerpt {
  /// Those of the root element, without its size and view box.
  std::string rootAttributes;
  /// The element and everything that it refers to.
  std::string body;
  std::set<std::string> classes;
  /// With y down.
  Vec2 pivot{};
  /// A length that the pivot and every pattern's tile fit a whole number of times, or 0 when the element uses no
  /// pattern or its numbers are not whole. A raster whose pixels it fits whole draws its patterns far faster.
  float patternGrid = 0;
};

/// The structure of an SVG file. Nothing is drawn or measured, so reading one is cheap.
class SvgFile {
 public:
  /// Throws a `ContentError` on malformed XML, an id given twice, or a reference to an id that is not there.
  explicit SvgFile(std::string path);

  bool Has(const std::string& id) const { return byId_.contains(id); }
  std::vector<std::string> Ids() const;
  /// An empty `id` is the whole drawing.
  SvgExcerpt Excerpt(const std::string& id) const;

 private:
  friend class SvgReader;

  struct Element {
    std::string tag;
    int line = 0;
    size_t parent = 0;
    /// Elements are kept in file order, so those inside this one come right after it, up to here.
    size_t subtreeEnd = 0;
    // Offsets into the text.
    size_t begin = 0, contentBegin = 0, contentEnd = 0, end = 0;
    Vec2 translation{};
    /// A pattern's placement and tile size; whole numbers are what matter, so others are noted as NaN.
    std::vector<float> patternLengths;
    std::vector<std::string> classes;
    std::vector<std::string> references;
  };

  std::string Text(size_t begin, size_t end) const { return text_.substr(begin, end - begin); }
  void Gather(size_t index, std::set<size_t>& gathered, std::set<std::string>& classes) const;
  float PatternGrid(const std::set<size_t>& gathered, Vec2 pivot) const;

  std::string path_;
  std::string text_;
  std::string rootAttributes_;
  std::vector<Element> elements_;
  std::map<std::string, size_t> byId_;
};

}  // namespace penny
