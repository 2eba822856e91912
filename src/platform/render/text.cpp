/*
 * Lays text out in its box and paints the letters in two passes. `Layout` builds a request from
 * the fields and `LocalBox`, and keeps the last result until the request changes; `Draw` and the
 * size queries share it.
 */
#include "platform/render/text.h"

#include "platform/scene/registry.h"
#include "platform/ui/rect.h"

namespace penny {
namespace {

/// 0, a half or 1 for the first, second and third value of an alignment.
float ShareOf(auto alignment) { return static_cast<float>(alignment) / 2; }

}  // namespace

void Decode(const Data& data, Align& align, Node& /*scope*/) {
  align = data.OneOf<Align>("alignment", {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}});
}

void Decode(const Data& data, VerticalAlign& align, Node& /*scope*/) {
  using enum VerticalAlign;
  align = data.OneOf<VerticalAlign>("alignment", {{"top", Top}, {"middle", Middle}, {"bottom", Bottom}});
}

Text::Text() {
  SetMainField(text);
  color = colors::kInk;
}

Box Text::LocalBox() const {
  // The `Rect` counts only when both sides are 0; a size of (100, 0) stands by itself.
  const Rect* rect = *size == Vec2(0) ? node->Get<Rect>() : nullptr;
  return rect != nullptr ? rect->Bounds() : Box{*size / -2.F, *size / 2.F};
}

const TextLayout& Text::Layout() const {
  TextRequest request{text, fontSize, shrinkToFit ? *minFontSize : *fontSize, LocalBox().Size(), wrap, align, outline};
  if (!layout_ || request != laidOut_) {
    layout_ = LayOutText(request);
    laidOut_ = std::move(request);
  }
  return *layout_;
}

void Text::Draw(Painter& painter) {
  if (text->empty()) return;
  const TextLayout& layout = Layout();
  const Box box = LocalBox();
  // Negative when the text is larger than its box. In an empty box, a centred 80 by 20 layout gets
  // its top left corner at (-40, 10).
  const Vec2 slack = box.Size() - layout.size;
  const Affine corner =
      Affine::Translation({box.min.x + slack.x * ShareOf(*align), box.max.y - slack.y * ShareOf(*verticalAlign)});

  // All outlines first, or each would bite into the letter before it.
  const Color fade{1, 1, 1, color->a};
  for (const auto& letter : layout.letters)
    painter.Draw(letter.outline, corner * letter.placement, *outlineColor * fade);
  for (const auto& letter : layout.letters) {
    // Letters with a colour of their own take only the alpha from `color`.
    painter.Draw(letter.art, corner * letter.placement, letter.color ? *letter.color * fade : *color);
  }
}

REGISTER_COMPONENT(Text);

}  // namespace penny
