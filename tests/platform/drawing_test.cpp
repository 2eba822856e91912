/*
 * Follows drawing from the sorted list of items to the finished pixels. The first tests load small
 * scenes and compare the order and bounds that DrawList gives; the next read colours from a
 * captured frame and map points of a window. The Preparing fixture steps the engine, draws with a
 * Presenter on a fake display and reads its statistics, to see when art is rasterised, kept and
 * given up. The last test feeds the Batcher directly and inspects the texture points it submits.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>

#include "platform/desktop/capture.h"
#include "platform/render/batcher.h"
#include "platform/render/sprite.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "support/fake_display.h"
#include "support/test_engine.h"

namespace penny {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kShapes = R"(<svg xmlns="http://www.w3.org/2000/svg">
  <rect id="white" x="-100" y="-100" width="200" height="200" fill="#fff"/>
  <rect id="red" x="-100" y="-100" width="200" height="200" fill="#f00"/>
  <rect id="green" x="-100" y="-100" width="200" height="200" fill="#0f0"/>
  <rect id="wide" x="-3000" y="-1200" width="6000" height="2400" fill="#00f"/>
</svg>)";

/// Holds a picture for later, as levels do.
struct SparePicture final : Component {
  Field<Art> picture{this, "picture"};
};
REGISTER_COMPONENT(SparePicture);

std::vector<std::string> DrawnNodes(DrawList& list) {
  // The items exist only after Build, and they come in drawing order, from back to front.
  list.Build();
  std::vector<std::string> names;
  for (const DrawItem& item : list.Items()) names.push_back(item.node->name);
  return names;
}

TEST(DrawList, SortsTheWorldThenTheCanvasesAndLeavesOutWhatCannotBeSeen) {
  TestEngine engine({{"art/shapes.svg", kShapes}});
  engine.Load(R"(
cover: {Canvas: ~, order: 5, children: {top: {Sprite: shapes#red}}}
menu:
  Canvas: ~
  order: -50
  children:
    first: {Sprite: shapes#red, order: 99}
    second: {Sprite: shapes#red}
    faded: {CanvasGroup: 0, children: {unseen: {Sprite: shapes#red}}}
off: {Canvas: false, Sprite: shapes#red}
front: {Sprite: shapes#red, order: 2, children: {held: {Sprite: shapes#red}, back: {Sprite: shapes#red, order: -1}}}
middle: {Sprite: shapes#red}
hidden: {Sprite: shapes#red, active: false}
away: {Sprite: shapes#red, at: [7, 0]}
lost: {Sprite: shapes#red})");
  engine.Find("lost").localPosition.x = NAN;
  DrawList list;
  // The order of "back" is its own and not added to its parent's: 2 - 1 would put it after
  // "middle". "held" has none and goes with its parent. Canvases follow the world whatever their
  // number, even at -50, and are sorted among themselves by it. Inside a canvas the order of the
  // scene counts, so the 99 of "first" does not move it behind "second".
  EXPECT_THAT(DrawnNodes(list), ElementsAre("back", "middle", "front", "held", "first", "second", "top"));
  // A node whose position is not a number is left out of the drawing and listed here, unlike those
  // that are merely hidden or out of view.
  EXPECT_THAT(list.Lost(), ElementsAre(&engine.Find("lost")));
}

TEST(DrawList, LayersSortFromFarToEffectsAndMixWithNumbersAndSteps) {
  TestEngine engine({{"art/shapes.svg", kShapes}});
  engine.Load(R"(
spark: {Sprite: shapes#red, order: effects}
cup: {Sprite: shapes#red, order: front - 3}
counter: {Sprite: shapes#red, order: front}
clerk: {Sprite: shapes#red, children: {badge: {Sprite: shapes#red}}}
stool: {Sprite: shapes#red, order: actors - 1}
shelf: {Sprite: shapes#red, order: behind}
wall: {Sprite: shapes#red, order: set+2}
poster: {Sprite: shapes#red, order: -150}
sky: {Sprite: shapes#red, order: far}
door: {Sprite: shapes#red, order: set})");
  DrawList list;
  // A node without an order sorts with the actors, as "clerk" does after actors - 1. The plain
  // -150 falls between set+2 and behind, so numbers and names share one scale, and a step may be
  // written with or without spaces.
  EXPECT_THAT(DrawnNodes(list), ElementsAre("sky", "door", "wall", "poster", "shelf", "stool", "clerk", "badge", "cup",
                                            "counter", "spark"));
}

TEST(DrawList, ACameraRidesOnAnActorWithoutBeingMirroredOrScaled) {
  TestEngine engine({{"art/shapes.svg", kShapes}});
  engine.Load(R"(
actor: {at: [20, 0], rotate: [0, 180, 0], scale: 3, children: {camera: {Camera: 4.8}}}
prop: {Sprite: shapes#red, at: [21, 1]})");
  DrawList list;
  list.Build();
  ASSERT_EQ(list.Items().size(), 1U);
  // The camera shows 4.8 units above its middle, so a unit takes 960 / 4.8 = 200 pixels. The prop
  // is 2 units wide with its middle 1 unit right of and above the camera, which gives 0 to 400
  // both ways. If the actor's half turn mirrored the view, it would lie on the left, and its scale
  // of 3 would change the size.
  EXPECT_NEAR(Length(list.Items()[0].bounds.min), 0, 0.01);
  EXPECT_NEAR(Length(list.Items()[0].bounds.max - 400.F), 0, 0.01);
}

TEST(Drawing, ReachesThePixelsTintedBlendedClippedAndWithoutSeams) {
  Capture capture;
  TestEngine engine({{"art/shapes.svg", kShapes}});
  engine.Load(R"(
backdrop: {Sprite: shapes#wide, at: [0.013, 0.007], rotate: 3}
tinted: {Sprite: {sprite: shapes#white, color: "#ffff00"}, at: [-3, 8]}
ghost: {Sprite: {sprite: shapes#red, color: "#ffffff80"}, at: [3, 8]}
menu:
  Canvas: ~
  children:
    list: {Rect: [100, 100], at: [0, 800], ScrollList: ~, children: {content: {Rect: ~, Sprite: shapes#green}}})");
  const Bitmap frame = capture.Frame();
  EXPECT_EQ(frame.At(120, 80), 0xFFFFFF00);
  // Red at alpha 0x80 over opaque blue leaves 0x80 of red and 0x7F of blue.
  EXPECT_EQ(frame.At(420, 80), 0xFF80007F);
  // The frame has half the screen's resolution, so the list, 100 pixels wide around the middle,
  // covers 245 to 295. The green shape is 200 wide and must be cut off there: pixel 294 is green
  // and 296 shows the backdrop.
  EXPECT_EQ(frame.At(294, 80), 0xFF00FF00);
  EXPECT_EQ(frame.At(296, 80), 0xFF0000FF);
  // From row 150 down only the backdrop is visible. It is turned, off the pixel grid and made of
  // two tiles, so a seam between them would show as a pixel that is not pure blue.
  const auto below = std::span(frame.pixels).subspan(size_t{150} * frame.size.x);
  EXPECT_EQ(std::ranges::count(below, 0xFF0000FF), std::ssize(below));
  EXPECT_LE(capture.Preparer().Stats().drawCalls, 3) << "two tiles of the backdrop, and the page of small pictures";
}

TEST(Drawing, AWideWindowShowsTheScreenBetweenBars) {
  const Window window({.size = {1000, 480}, .offscreen = true});
  // The height of 480 allows a width of 270, which leaves bars of (1000 - 270) / 2 = 365 pixels on
  // either side. One window pixel is then 4 screen pixels: x 365 is the left edge at -540, and y
  // 360, 120 below the middle, is -480.
  EXPECT_EQ(window.Size(), PixelSize(270, 480));
  EXPECT_NEAR(Length(window.ToScreen({365, 0}) - Vec2(-540, 960)), 0, 0.01);
  EXPECT_NEAR(Length(window.ToScreen({500, 360}) - Vec2(0, -480)), 0, 0.01);
}

class Preparing : public testing::Test {
 protected:
  static constexpr int kRooms = 12;

  // The rooms have the same shapes but a drawing file each, so they share no art and yet need
  // equal memory. Double braces are how fmt writes a single one.
  static Files Scenery() {
    Files files{{"art/shapes.svg", kShapes}, {"scenes/Level.yaml", R"(
level: {SparePicture: shapes#green}
popup: {Sprite: shapes#red, scale: 0, active: false})"}};
    for (int room = 0; room < kRooms; ++room) {
      files.insert(files.end(), {fmt::format("art/room{}.svg", room), kShapes});
      files.insert(files.end(),
                   {fmt::format("scenes/Room{}.yaml", room), fmt::format("room: {{Sprite: room{}#wide}}", room)});
    }
    return files;
  }

  // Makes the presenter the one that prepares scenes, so it must be provided before a scene is
  // loaded.
  Preparing() { engine.Provide<ScenePreparer>(presenter); }

  void Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      engine.Step();
      presenter.Draw();
    }
  }

  void Enter(const std::string& scene) {
    Service<Scenes>().Load(scene);
    Play(1);
  }

  double Rasterized() const { return presenter.Stats().rasterizedPixels; }
  size_t Memory() const { return presenter.Stats().textureBytes + presenter.Stats().packedBytes; }

  FakeDisplay display;
  // Takes the display above it and is given to the engine below, so the order of the three members
  // matters.
  Presenter presenter{display};
  TestEngine engine{Scenery()};
};

TEST_F(Preparing, HiddenSpareAndKeptArtIsReadyBeforeItShows) {
  engine.Load("kept: {Sprite: shapes#white, active: false}");
  Service<World>().KeepAcrossLoads(engine.Find("kept"));
  Enter("Level");
  // The count only grows, so comparing it later shows whether anything was rasterised after the
  // load.
  const double loaded = Rasterized();

  engine.Find("kept").SetActive(true);
  auto& popup = engine.Find<Sprite>("popup");
  popup.node->SetActive(true);
  for (int step = 1; step <= 10; ++step) {
    popup.node->localScale = Vec3(static_cast<float>(step) / 10);
    Play(1);
  }
  // The level holds this picture without showing it, and that alone must be enough to have it
  // ready.
  popup.sprite = engine.Find<SparePicture>("level").picture;
  Play(30);
  EXPECT_THAT(presenter.Stats().lateArt, IsEmpty());
  EXPECT_EQ(Rasterized(), loaded);

  // Nothing in this level refers to the drawing of room 0, so it cannot have been prepared and has
  // to be reported as late.
  popup.sprite = Art::Named("room0#red");
  Play(2);
  EXPECT_THAT(presenter.Stats().lateArt, ElementsAre("room0#red"));
  // Shown at four times the size, the late picture must be rasterised anew once, and not again in
  // each of the sixty frames.
  popup.node->localScale = Vec3(4);
  Play(60);
  EXPECT_EQ(presenter.Stats().resized, 1);
}

TEST_F(Preparing, OldScenesGiveUpTheirArtButNotWhileTheyAreShown) {
  Enter("Room0");
  const size_t oneRoom = Memory();
  for (int room = 1; room < kRooms; ++room) {
    const int index = *Service<Scenes>().IndexOf(fmt::format("Room{}", room));
    Service<Scenes>().LoadAsync(index);
    while (Service<Scenes>().ActiveIndex() != index) Play(1);
    EXPECT_THAT(presenter.Stats().lateArt, IsEmpty());
    EXPECT_EQ(Memory(), oneRoom);
  }
  const double loaded = Rasterized();
  Enter(Service<Scenes>().ActiveName());
  EXPECT_EQ(Rasterized(), loaded) << "a restart rasterises nothing";
}

TEST_F(Preparing, AResizedWindowGetsNewRastersOnceItIsLeftAlone) {
  Enter("Room0");
  const double small = Rasterized();
  while (display.size.y < 1920) {
    display.size += PixelSize(27, 48);
    Play(1);
  }
  // The window grows with each frame, and as long as it does the old rasters are kept. Only the
  // quiet frames that follow bring new ones.
  EXPECT_EQ(Rasterized(), small);
  Play(60);
  // The count includes the first rasters, so they are subtracted. Four times as many pixels is
  // what twice the width and twice the height need.
  EXPECT_NEAR((Rasterized() - small) / small, 4, 0.1);
}

TEST_F(Preparing, TexturePagesAreSizedForTheWindow) {
  Enter("Level");
  auto& popup = engine.Find<Sprite>("popup");
  popup.node->SetActive(true);
  popup.node->localScale = Vec3(1);
  Play(1);
  constexpr size_t kBytesPerPixel = 4;
  // An exact match leaves room for just one page of this size; a second one would double the
  // figure.
  EXPECT_EQ(presenter.Stats().textureBytes, 1536 * 1536 * kBytesPerPixel);

  display.size = {1080, 1920};
  Play(60);
  EXPECT_EQ(presenter.Stats().textureBytes, 2048 * 2048 * kBytesPerPixel);
}

}  // namespace
/// Keeps the texture points of what it is asked to draw.
struct TexturePointsDisplay final : Display {
  PixelSize Size() const override { return {540, 960}; }
  std::unique_ptr<Texture> CreateTexture(PixelSize /*size*/) override {
    return std::make_unique<FakeDisplay::BlankTexture>();
  }
  void Clear() override {}
  void DrawTriangles(const Texture&, std::span<const Vertex> vertices, std::span<const int>) override {
    for (const Vertex& vertex : vertices) points.push_back(vertex.texturePoint);
  }
  std::vector<Vec2> points;
};

// The renderer refuses a whole draw call for one texture point outside the texture, and with it everything else on the
// page: a figure turning round, squeezed flat for a frame, blanked the screen.
TEST(Drawing, APictureSqueezedFlatStillPointsInsideItsTile) {
  TexturePointsDisplay display;
  Atlas atlas(display);
  Atlas::Raster raster;
  raster.tiles.push_back({.pixels = {.area = {{-100, -100}, {100, 100}}, .size = {202, 202}}});
  Batcher batcher(atlas);
  batcher.Begin(display.Size());
  // At 1e-7 a picture 200 pixels wide covers only 0.00002 of a pixel. Going back from the screen
  // to the picture then magnifies rounding errors ten million times, enough to leave the tile.
  for (const float squeeze : {1e-2F, 1e-4F, 1e-5F, 1e-6F, 1e-7F}) {
    for (const float turn : {0.F, 0.5F, 30.F}) {
      DrawItem item;
      item.toScreen = Affine::Translation({310, -470}) * Affine::Rotation(turn) * Affine::Scaling({squeeze, 2.5F});
      batcher.Add(item, {}, raster);
    }
  }
  batcher.Submit(display);
  // Without any points the loop below would pass without checking anything.
  ASSERT_FALSE(display.points.empty());
  // The tile's place on the page is read only now, after the batcher has handled the raster.
  const Box tile = raster.tiles[0].placement->toTexture.Bounds(raster.tiles[0].pixels.area);
  for (const Vec2 point : display.points) EXPECT_TRUE(tile.Contains(point)) << point.x << ", " << point.y;
}

}  // namespace penny
