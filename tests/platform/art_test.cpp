/*
 * Cuts named pieces out of small SVG files and checks their pivots, bounds, painted pixels,
 * recolouring and error messages. The files exist only in the engine that each test sets up, and a
 * piece is asked for as file#id, or by the file alone for the whole drawing. Colours are read back
 * from bitmaps as alpha, red, green and blue, so opaque blue is 0xFF0000FF.
 */
#include "platform/render/art.h"

#include <gmock/gmock.h>

#include "platform/render/density.h"
#include "platform/render/picture.h"
#include "support/test_engine.h"

namespace penny {
namespace {

using testing::AllOf;
using testing::HasSubstr;

const Files kSheet{{"art/toys.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" fill="#00f">
  <defs>
    <rect id="block" class="paint" width="40" height="20"/>
    <clipPath id="window"><rect width="10" height="10"/></clipPath>
  </defs>
  <g id="far" transform="translate(500, -300)"><use href="#block"/></g>
  <g id="clipped"><g opacity=".5"><rect width="90" height="90" clip-path="url(#window)"/></g></g>
  <g id="wire"><path class="paint-line" d="M0 0H40" stroke="#000" stroke-width="10"/></g>
</svg>)svg"}};

uint32_t MiddleOf(Art art) {
  // An odd size has a true middle pixel, here (4, 4), and the piece's whole bounds are painted
  // across it.
  Bitmap bitmap({9, 9});
  art.Source().Paint(art.Bounds(), bitmap);
  return bitmap.At(4, 4);
}

TEST(Art, APieceIsMeasuredAndPaintedAroundItsPivotEvenOutsideTheViewBox) {
  const TestEngine engine(kSheet);
  const Art far = Art::Named("toys#far");
  // SVG counts y downwards and the engine upwards, so translate(500, -300) becomes a pivot of
  // (500, 300). The bounds are relative to that pivot, which puts the 40 by 20 block below it,
  // from -20 to 0.
  EXPECT_EQ(far.Pivot(), Vec2(500, 300));
  EXPECT_EQ(far.Bounds().min, Vec2(0, -20));
  EXPECT_EQ(far.Bounds().max, Vec2(40, 0));
  EXPECT_EQ(MiddleOf(far), 0xFF0000FF) << "the root's fill is inherited";
  EXPECT_EQ(Art::Named("toys#clipped").Bounds().Size(), Vec2(10, 10));
  // The whole drawing reaches as far as its furthest piece, 500 + 40 across and 300 up, and not
  // just to the edge of the 10 by 10 view box.
  EXPECT_EQ(Art::Named("toys").Bounds().max, Vec2(540, 300));
}

TEST(Art, RecolouringReachesThroughUseAndSharesWhatItDoesNotChange) {
  const TestEngine engine(kSheet);
  const Art far = Art::Named("toys#far");
  const Palette red{{"paint", colors::kRed}};
  EXPECT_EQ(MiddleOf(far.Recolored(red)), 0xFFFF0000);
  EXPECT_EQ(MiddleOf(Art::Named("toys#wire").Recolored(red)), 0xFFFF0000);
  // An entry for a class that the piece does not use makes no difference, so both palettes give
  // equal art. The clipped piece has no paint class at all and comes back equal to itself.
  EXPECT_EQ(far.Recolored(red), far.Recolored({{"paint", colors::kRed}, {"hair", colors::kGreen}}));
  EXPECT_EQ(Art::Named("toys#clipped").Recolored(red), Art::Named("toys#clipped"));
}

TEST(Art, APatternedPieceIsRasterisedWhereItsTilesFallOnWholePixelsAndKeepsTheirPhase) {
  const TestEngine engine({{"art/wall.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
    <defs><pattern id="stripes" width="20" height="10" patternUnits="userSpaceOnUse"><rect width="10" height="10" fill="#f00"/></pattern></defs>
    <g id="papered" transform="translate(30 0)"><rect width="100" height="40" fill="url(#stripes)"/></g>
    <g id="offGrid" transform="translate(35 0)"><rect width="100" height="40" fill="url(#stripes)"/></g>
    <g id="plain"><rect width="100" height="40"/></g>
  </svg>)svg"}});
  const Picture& papered = Art::Named("wall#papered").Source();
  // 10 divides the tile's 20 by 10 and the shift of 30. With a shift of 35 the largest step that
  // divides all three is 5, and without a pattern there is no grid.
  EXPECT_EQ(papered.PixelGrid(), 10);
  EXPECT_EQ(Art::Named("wall#offGrid").Source().PixelGrid(), 5);
  EXPECT_EQ(Art::Named("wall#plain").Source().PixelGrid(), 0);

  // 0.78 unsnapped, as the plain piece keeps it
  EXPECT_FLOAT_EQ(IdealDensity(Art::Named("wall#plain").Source(), 1, 0.52F), 0.78F);
  const float density = IdealDensity(papered, 1, 0.52F);
  // At 0.78 a grid step of 10 would cover 7.8 pixels; 0.8 makes it exactly 8.
  EXPECT_FLOAT_EQ(density, 0.8F);

  Bitmap bitmap({80, 32});
  papered.Paint({{0, -40}, {100, 0}}, bitmap);
  // At 0.8 the red stripes cover pixels 0 to 7 and 16 to 23, and the gaps between them are clear.
  // The samples lie close to the stripes' edges, so a shift of two pixels would show.
  for (const int x : {1, 6, 17, 22}) EXPECT_EQ(bitmap.At(x, 16), 0xFFFF0000) << x;
  for (const int x : {9, 14, 25, 30}) EXPECT_EQ(bitmap.At(x, 16), 0U) << x;
}

TEST(Art, FaultsNameTheFileTheLineAndTheNearestName) {
  Files files = kSheet;
  files.insert(files.end(), {"art/torn.svg", "<svg>\n<g>\n</svg>"});
  files.insert(files.end(), {"art/empty.svg", ""});
  files.insert(files.end(), {"art/twice.svg", "<svg>\n<g id='a'/>\n<g id='a'/></svg>"});
  files.insert(files.end(), {"art/dangling.svg", "<svg><g id='sky'/>\n<rect fill='url(#ski)'/></svg>"});
  TestEngine engine(files);
  const struct {
    std::string name, place, message;
  } cases[] = {{"toys#wira", "test.yaml:2", "'wire'"}, {"toyz#far", "test.yaml:2", "'toys'"},
               {"torn", "torn.svg:3", "mismatched"},   {"empty", "empty.svg:1", "no element"},
               {"twice", "twice.svg:3", "twice"},      {"dangling", "dangling.svg:2", "'sky'"}};
  for (const auto& [name, place, message] : cases) {
    const std::string scene = "thing:\n  Sprite: " + name;
    EXPECT_THAT(ContentErrorOf([&] { engine.Load(scene); }), AllOf(HasSubstr(place), HasSubstr(message)));
  }
}

}  // namespace
}  // namespace penny
