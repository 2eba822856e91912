#pragma once

#include <memory>
#include <string>

#include "platform/render/renderer.h"
#include "platform/render/text_layout.h"

namespace penny {

/// `left`, `center` or `right`
void Decode(const Data& data, Align& align, Node& scope);

enum class VerticalAlign { Top, Middle, Bottom };
/// `top`, `middle` or `bottom`
void Decode(const Data& data, VerticalAlign& align, Node& scope);

/// Lettering, in the world or under a canvas; it is never drawn mirrored. All lengths are pixels. It understands
/// `<br>`, `<color=#rrggbb>...</color>` and `<sprite=folder/file#id>`, and shows any other tag as it stands.
class Text final : public Renderer {
 public:
  Text();

  Field<std::string> text{this, "text", ""};
  Field<float> fontSize{this, "fontSize", 48};
  /// The box to wrap and align in, centred on the node; without one, the node's `Rect`. A side of 0 sets no limit, and
  /// the text is then aligned on the node itself.
  Field<Vec2> size{this, "size", {}};
  Field<Align> align{this, "align", Align::Center};
  Field<VerticalAlign> verticalAlign{this, "verticalAlign", VerticalAlign::Middle};
  Field<bool> wrap{this, "wrap", true};
  /// Text too big for its box gets smaller, down to `minFontSize`.
  Field<bool> shrinkToFit{this, "shrinkToFit", true};
  Field<float> minFontSize{this, "minFontSize", 22};
  /// How far the outline stands out from the letters.
  Field<float> outline{this, "outline", 0};
  Field<Color> outlineColor{this, "outlineColor", colors::kInk};

  /// Of the lines as they are shown: wrapped and shrunk.
  Vec2 MeasuredSize() const { return Layout().size; }
  /// Too big for its box, shrunk or not.
  bool Overflows() const { return Layout().overflows; }

  void Draw(Painter& painter) override;
  bool TintsItself() const override { return true; }
  bool MayBeMirrored() const override { return false; }

 private:
  Box LocalBox() const;
  const TextLayout& Layout() const;

  mutable TextRequest laidOut_;
  mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace penny
