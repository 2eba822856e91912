/*
 * Checks where rects end up and which part of them an image covers. Each test loads a small scene
 * and compares the resulting boxes with ones worked out by hand, in units with y pointing up from
 * the middle of the screen. The sprite comes from an SVG held in memory, 100 by 40, so its shape
 * differs from the square it is drawn in.
 */
#include <gmock/gmock.h>

#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "support/drawn_boxes.h"
#include "support/test_engine.h"

namespace penny {
namespace {

const Files kPlank{{"art/plank.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 40">
<g id="plank"><rect width="100" height="40"/></g></svg>)"}};

TEST(Rect, IsPlacedFromItsAnchorOrByItsMargins) {
  TestEngine engine;
  engine.Load(R"(
ui:
  Canvas: ~
  children:
    banner:
      at: [0, -100]
      Rect: {size: [400, 200], anchor: [0.5, 1], pivot: [0, 1]}
      children:
        label: {Rect: {margin: [100, 10, 20, 30]}})");
  auto& banner = engine.Find<Rect>("banner");
  const Box label = engine.Find("label").ToWorld().Bounds(engine.Find<Rect>("label").Bounds());
  // The anchor is the middle of the top edge, (0, 960), and 100 below it sits the banner's upper
  // left corner, its pivot. The banner thus spans x 0 to 400 and y 660 to 860. Margins run left,
  // top, right, bottom: 0 + 100, 860 - 10, 400 - 20 and 660 + 30.
  EXPECT_EQ(label.min, Vec2(100, 690));
  EXPECT_EQ(label.max, Vec2(380, 850));

  tween::AnchorY(banner, -430, 0.1s);
  engine.Run(0.2s);
  EXPECT_EQ(banner.AnchoredPosition(), Vec2(0, -430));
  // 960 - 430: moving the anchored position moves the node as well.
  EXPECT_EQ(banner.node->Position().y, 530);
}

TEST(Image, CoversWhatItsModeAndFillAmountSay) {
  const struct {
    std::string fields;
    Box covered;
  } cases[] = {
      {"sprite: plank#plank", {{-100, -40}, {100, 40}}},
      {"sprite: plank#plank, fillAmount: 0.25, fill: right", {{50, -40}, {100, 40}}},
      {"sprite: plank#plank, fillAmount: 0.25, fill: ring", {{0, 0}, {100, 40}}},
      {"sprite: plank#plank, fillAmount: 0.5, fill: ring", {{0, -40}, {100, 40}}},
      {"sprite: plank#plank, slice: 30", {{-100, -100}, {100, 100}}},
      {"sprite: plank#plank, slice: 30, fillAmount: 0.1", {{-100, -100}, {-80, 100}}},
      {"solid: true, fillAmount: 0.5, fill: top", {{-100, 0}, {100, 100}}},
  };
  // In a square of 200 the plank keeps its shape and covers 200 by 80, but sliced it fills the
  // square. A quarter filled from the right leaves x 50 to 100, and a ring starts at the top and
  // runs clockwise.
  TestEngine engine(kPlank);
  for (const auto& [fields, covered] : cases) {
    SCOPED_TRACE(fields);
    engine.Load("image: {Rect: [200, 200], Image: {" + fields + "}}");
    const std::vector<Box> boxes = BoxesDrawnBy(engine.Find<Image>("image"));
    ASSERT_FALSE(boxes.empty());
    Box all = boxes.front();
    // An image may be drawn in several pieces, so their union is what counts.
    for (const Box& box : boxes) all = Union(all, box);
    EXPECT_LT(Length(all.min - covered.min) + Length(all.max - covered.max), 4);
  }
}

}  // namespace
}  // namespace penny
