/*
 * Drives the input service with presses, drags, wheel turns and typed text, and checks what
 * buttons, lists and text fields make of them. TapProbe components write what they hear to the
 * TapLog service, and Frame steps the engine, then hands the log over and empties it. Lines gather
 * until Frame is called, however many steps that takes, so some tests call it just to drop what
 * came before. HitAt asks the hit test directly, without any input.
 */
#include "platform/ui/input.h"

#include <gmock/gmock.h>

#include "platform/render/canvas.h"
#include "platform/render/draw_list.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text_input.h"
#include "support/test_engine.h"

namespace penny {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TapLog {
  std::vector<std::string> lines;
};

class TapProbe final : public Component {
  void OnPointerDown() override { Service<TapLog>().lines.push_back("down " + node->name); }
  void OnTap() override { Service<TapLog>().lines.push_back("tap " + node->name); }
};
REGISTER_COMPONENT(TapProbe);

class InputTest : public testing::Test {
 protected:
  /// Runs a frame, and returns what the probes noticed in it.
  std::vector<std::string> Frame() {
    engine.Step();
    return std::exchange(Service<TapLog>().lines, {});
  }

  static std::string HitAt(Vec2 point) {
    const TapArea* area = HitTest(point);
    return area != nullptr ? area->node->name : "nothing";
  }

  void LoadTwoButtons() {
    engine.Load(R"(
ui:
  Canvas: ~
  children:
    left: {at: [-200, 0], Rect: [200, 200], Button: ~, TapProbe: ~}
    right: {at: [200, 0], Rect: [200, 200], Button: ~, TapProbe: ~})");
  }

  /// Three rows of 200 px, seen through a window of 400.
  ScrollList& LoadList() {
    engine.Load(R"(
ui:
  Canvas: ~
  children:
    list:
      Rect: [400, 400]
      ScrollList: ~
      children:
        content:
          Rect: ~
          Grid: {cell: [400, 200], columns: 1}
          children:
            first: {Rect: [400, 200], Button: ~, TapProbe: ~}
            hidden: {active: false}
            second: {Rect: [400, 200], Button: ~, TapProbe: ~}
            third: {Rect: [400, 200], Button: ~, TapProbe: ~})");
    engine.Step();
    return engine.Find<ScrollList>("list");
  }

  TestEngine engine;
  Input& input = Service<Input>();
};

TEST_F(InputTest, TapsGoToTheTopmostThingThatIsThere) {
  engine.Load(R"(
cover: {order: 5, Canvas: ~, CanvasGroup: ~, Rect: ~, TapArea: ~}
ui:
  Canvas: ~
  children:
    panel: {Rect: [400, 400], TapArea: ~}
    button: {Rect: [100, 100], Button: ~}
front: {order: 200, TapArea: {size: [1, 1]}}
back: {order: 100, TapArea: {size: [1, 1]}})");
  // The cover wins although its order of 5 is far below the 200 of "front": things on a canvas
  // come before scene objects.
  EXPECT_EQ(HitAt({0, 0}), "cover");
  // A button that is wholly covered has no point where a tap would reach it.
  EXPECT_FALSE(TapPointOf(engine.Find("button")));
  // At zero alpha the group lets taps through, although its node is still active.
  engine.Find<CanvasGroup>("cover").alpha = 0;
  EXPECT_EQ(HitAt({0, 0}), "button");
  // The two scene objects lie behind the panel and do not count, while the panel can still be
  // tapped around the button's edge.
  EXPECT_EQ(AllTappable().size(), 2U) << "the button, and the panel around it";
  engine.Find("button").localScale = Vec3(0);
  EXPECT_EQ(HitAt({0, 0}), "panel");
  engine.Find<Canvas>("ui").enabled = false;
  EXPECT_EQ(HitAt({0, 0}), "front");
  engine.Find("front").SetActive(false);
  EXPECT_EQ(HitAt({0, 0}), "back");
}

TEST_F(InputTest, SceneObjectsAreTappedWhereTheCameraShowsThem) {
  engine.Load(R"(
camera: {at: [10, 0], Camera: 4.8}
coin: {at: [11, 1], rotate: [0, 180, 0], TapArea: ~, children: {picture: {at: [0.5, 0], Sprite: ui/icons#coin}}}
away: {TapArea: {size: [1, 1]}})");
  // The camera shows 200 pixels to the unit. Turned by 180 degrees, the picture lies half a unit
  // left of the coin, at x 10.5, which is 0.5 units or 100 pixels right of the camera; y is 1
  // unit, or 200 pixels. The point is thus the middle of the picture, not the node's own position.
  EXPECT_LT(Length(ScreenPointOf(engine.Find("coin")) - Vec2(100, 200)), 3);
  EXPECT_EQ(HitAt({190, 200}), "coin");
  EXPECT_EQ(HitAt({230, 200}), "nothing");
  // Ten units left of the camera, so off the screen.
  EXPECT_FALSE(TapPointOf(engine.Find("away")));
}

TEST_F(InputTest, ATapIsAPressAndAReleaseOnOneResponsiveButton) {
  LoadTwoButtons();
  input.Tap({-200, 0});
  EXPECT_THAT(Frame(), ElementsAre("down left", "tap left"));

  // Lifting over another button taps neither of the two.
  input.Press({-200, 0});
  input.Release({200, 0});
  EXPECT_THAT(Frame(), ElementsAre("down left"));

  input.Press({-200, 0});
  input.Cancel();
  input.Release({-200, 0});
  EXPECT_THAT(Frame(), ElementsAre("down left"));

  input.Press({-200, 0});
  Frame();
  // Switched off while held: the release no longer taps, and the fresh tap does not even count as
  // a press.
  engine.Find<Button>("left").interactable = false;
  input.Release({-200, 0});
  input.Tap({-200, 0});
  EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(InputTest, AHeldButtonIsDrawnSmallerWithoutTouchingItsScale) {
  engine.Load("ui: {Canvas: ~, children: {button: {scale: 2, Rect: [100, 100], Image: {solid: true}, Button: ~}}}");
  const auto drawnWidth = [this] {
    // Long enough for the change of size to settle before it is measured.
    engine.Run(0.5s);
    DrawList list;
    list.Build();
    return list.Items().at(0).bounds.Size().x;
  };
  input.Press({0, 0});
  // At rest the width is 100 times the scale of 2, or 200. The shrinking shows in the drawing
  // alone, and localScale stays 2.
  EXPECT_LT(drawnWidth(), 195);
  EXPECT_EQ(engine.Find("button").localScale, Vec3(2));
  input.Release({0, 0});
  EXPECT_NEAR(drawnWidth(), 200, 0.1);
}

TEST_F(InputTest, AButtonMayBeDestroyedWhileHeldOrByItsOwnClick) {
  LoadTwoButtons();
  input.Press({-200, 0});
  Frame();
  engine.Find("left").Destroy();
  auto& right = engine.Find<Button>("right");
  // The handler destroys the node before its probe hears of the tap, so "down right" is logged
  // without a "tap right". The second tap then finds nothing there.
  right.clicked.Subscribe(&right, [&right] { right.node->Destroy(); });
  input.Release({-200, 0});
  input.Tap({200, 0});
  input.Tap({200, 0});
  EXPECT_THAT(Frame(), ElementsAre("down right"));
}

TEST_F(InputTest, ASecondFingerIsATouchButPressesNothing) {
  LoadTwoButtons();
  input.Press({-200, 0}, 1);
  Frame();
  // The first finger still holds the left button, so this one is listed as a touch but the right
  // button hears nothing.
  input.Press({200, 0}, 2);
  EXPECT_THAT(Frame(), IsEmpty());
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Held);
  EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Began);
  input.Release({200, 0}, 2);
  input.Release({-200, 0}, 1);
  EXPECT_THAT(Frame(), ElementsAre("tap left"));

  // Even its first finger presses nothing. Both touches show for one frame and are gone in the
  // next.
  input.TwoFingerTap({200, 0});
  EXPECT_THAT(Frame(), IsEmpty());
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Began);
  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, ADragScrollsInsteadOfTappingAndAFlingCoastsToTheEnd) {
  const ScrollList& list = LoadList();
  EXPECT_EQ(HitAt({0, -300}), "nothing") << "the third row is clipped";

  // A slip of 10 pixels still counts as a tap, while the 60 further down make a drag.
  input.Press({0, 100});
  input.Release({0, 110});
  EXPECT_THAT(Frame(), ElementsAre("down first", "tap first"));

  input.Press({0, 100});
  input.Move({0, 160});
  // Resting here uses up the finger's speed, so the list stays at 60 after the release instead of
  // coasting on.
  engine.Run(0.5s);
  input.Release({0, 160});
  engine.Run(1s);
  EXPECT_THAT(Frame(), ElementsAre("down first"));
  EXPECT_NEAR(list.Offset(), 60, 1) << "the finger rested before it lifted";

  input.Press({0, 0});
  // The same 60 pixels without a rest are a fling, which carries the list to its end at 200. That
  // lifts the third row from -300 to -100.
  input.Release({0, 60});
  engine.Run(1s);
  EXPECT_EQ(list.Offset(), 200);
  EXPECT_EQ(ScreenPointOf(engine.Find("third")), Vec2(0, -100));
}

TEST_F(InputTest, TheWheelAndRevealStopAtTheEndsOfAList) {
  ScrollList& list = LoadList();
  // Scrolls by 100, which brings the second row from -100 to the middle.
  list.Reveal(engine.Find("second"));
  EXPECT_EQ(ScreenPointOf(engine.Find("second")), Vec2(0, 0));
  // Would go far beyond the top, but stops at 0. The next turn is outside the list, whose right
  // edge is at 200, and must not move it.
  input.Wheel({0, 0}, 10);
  input.Wheel({500, 0}, -10);
  Frame();
  EXPECT_EQ(list.Offset(), 0);
}

TEST_F(InputTest, AFieldTakesWholeCharactersWhileItIsShown) {
  engine.Load("ui: {Canvas: ~, children: {field: {use: text_input, TextInput: {masked: true, maxLength: 3}}}}");
  auto& field = engine.Find<TextInput>("field");
  std::vector<std::string> values;
  field.valueChanged.Subscribe(&field, [&](const std::string& value) { values.push_back(value); });
  // On an empty field this changes nothing and raises no event.
  input.Backspace();
  // The tab is dropped and the limit of three counts characters, not bytes, so "abé" stays and the
  // c is lost. The whole text raises one change.
  input.Type("a\tbéc");
  // Removes é as a whole, though it is two bytes long.
  input.Backspace();
  Frame();
  EXPECT_THAT(*field.label->text, testing::StartsWith("••|"));
  field.node->SetActive(false);
  input.Type("z");
  Frame();
  EXPECT_THAT(values, ElementsAre("abé", "ab"));
}

}  // namespace
}  // namespace penny
