/*
 * Checks tweens by running an engine for set times and comparing node values with ones worked out
 * by hand. The fixture supplies a node under a parent, both at rest. Callbacks write to the
 * journal, and taking its text shows which of them ran and how often.
 */
#include "platform/tween/tween.h"

#include "platform/scene/world.h"
#include "probe.h"

namespace penny {
namespace {

/// Hears of a tween on someone else's node.
class Bystander final : public Component {
 public:
  Callback Hearing() { return Call(&Bystander::Hear); }

 private:
  void Hear() { Journal::Note("heard"); }
};

struct TweenTest : testing::Test {
  // Keeps the bare pointer, so `entry` must outlive the tween, as a string literal does.
  static Callback Noting(const char* entry) {
    return [entry] { Journal::Note(entry); };
  }
  float X() const { return node.localPosition.x; }

  // Must stay above the nodes: their initializers ask for the World service, which needs a running
  // engine.
  TestEngine engine;
  Node& parent = Service<World>().Root().AddChild("parent");
  Node& node = parent.AddChild("node");
};

// Halfway, OutQuad gives 1 - 0.5 * 0.5 = 0.75, and 0.75 of 8 is 6.
TEST_F(TweenTest, TheDefaultCurveIsOutQuadAndEveryCurveLandsExactly) {
  tween::MoveX(node, 8, 1s);
  engine.Run(0.5s);
  EXPECT_NEAR(X(), 6, 1e-3);
  tween::Kill(node);

  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    const Vec3 to(0.1F * static_cast<float>(ease), 7.3F, 0);
    tween::Move(node, to, 0.33s).Eased(static_cast<Ease>(ease));
    // Five steps make 0.35 s, past the end at 0.33 s, so the exact comparison also shows that
    // overshoot is cut off.
    engine.Step(5, 0.07F);
    EXPECT_EQ(node.localPosition, to) << ease;
    EXPECT_FALSE(tween::IsTweening(node));
    EXPECT_NEAR(Evaluate(static_cast<Ease>(ease), 0.9999F), 1, 0.02) << ease;
  }
}

// The first tween lands on 10 in the first frame, so the relative one runs from 10 to 12 and is at
// 11 after 0.5 s. The delayed one starts from 12 at 2 s and is halfway to 0, at 6, after 2.5 s.
TEST_F(TweenTest, TweensStartInOrderAndReadTheirStartValueThen) {
  tween::MoveX(node, 10, 0s);
  tween::MoveX(node, 2, 1s).Relative().Linear();
  tween::MoveX(node, 0, 1s).Delay(2s).Linear();
  EXPECT_EQ(X(), 0);
  engine.Run(0.5s);
  EXPECT_NEAR(X(), 11, 1e-3);
  engine.Run(2s);
  EXPECT_NEAR(X(), 6, 1e-3);
}

TEST_F(TweenTest, LoopsRestartGoBackOrAddUp) {
  // At 1.25 s a quarter of the second cycle is done: 1 from the start again, 4 - 1 = 3 on the way
  // back, or 4 + 1 = 5 on top of the first cycle.
  const std::tuple<Loop, float, float> cases[] = {{Loop::Restart, 1, 4}, {Loop::Yoyo, 3, 0}, {Loop::Incremental, 5, 8}};
  for (const auto& [loop, inSecondCycle, atEnd] : cases) {
    node.localPosition.x = 0;
    tween::MoveLocalX(node, 4, 1s).Linear().Loops(2, loop).OnComplete(Noting("done"));
    engine.Run(1.25s);
    EXPECT_NEAR(X(), inSecondCycle, 1e-3);
    engine.Run(1s);
    EXPECT_EQ(X(), atEnd);
    EXPECT_EQ(Journal::Take(), "done");
  }
}

TEST_F(TweenTest, KillingStopsAndCompletingLands) {
  tween::MoveX(node, 4, 1s).Linear().OnComplete(Noting("killed"));
  engine.Run(0.5s);
  tween::Kill(node);
  engine.Run(1s);
  EXPECT_NEAR(X(), 2, 1e-3);

  tween::MoveX(node, 4, 1s).Delay(5s).OnComplete(Noting("completed"));
  tween::Scale(node, 2, 1s).Forever().OnComplete(Noting("endless"));
  // Completing skips the delay and lands on 4. The endless tween has no end to reach, so it stops
  // without its callback, and "killed" was never noted either.
  tween::Complete(node);
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(Journal::Take(), "completed");
  EXPECT_FALSE(tween::IsTweening(node));
}

// The tween is completed from inside its own update, and its completion handler kills the node's
// tweens before it starts another. The new one must survive that, and then destroys the node that
// it moves.
TEST_F(TweenTest, CallbacksMayCompleteKillAndChainTweens) {
  tween::MoveX(node, 4, 1s).OnUpdate([this] { tween::Complete(node); }).OnComplete([this] {
    Journal::Note("first");
    tween::Kill(node);
    tween::MoveX(node, 9, 0.1s).OnComplete([this] { parent.Destroy(); });
  });
  // The reference `node` dangles once the parent is destroyed, so the end of the test asks only
  // the handle.
  const Handle<Node> handle = &node;
  engine.Step();
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(Journal::Take(), "first");
  engine.Run(0.2s);
  EXPECT_FALSE(handle);
}

TEST_F(TweenTest, TweensOutliveDeactivationAndDieWithTheirTarget) {
  tween::MoveX(node, 4, 1s).InRealTime();
  tween::MoveY(node, 4, 1s).OnComplete(Noting("late"));
  node.SetActive(false);
  Time::SetScale(0);
  engine.Run(1s);
  // With time scaled to 0, only the tween in real time has moved; y waits at 0.
  EXPECT_EQ(node.localPosition, Vec3(4, 0, 0));

  // Time has to flow again, or the y tween would stay silent for want of time and not because its
  // target is gone.
  Time::SetScale(1);
  parent.Destroy();
  engine.Run(2s);
  EXPECT_EQ(Journal::Take(), "");
  EXPECT_EQ(Service<Tweener>().Count(), 0);
}

TEST_F(TweenTest, ACallbackGoesWithTheComponentThatItCalls) {
  Node& bystander = Service<World>().Root().AddChild("bystander");
  const Callback hearing = bystander.Add<Bystander>().Hearing();
  tween::MoveX(node, 4, 1s).OnUpdate(hearing).OnComplete(hearing);
  engine.Step();
  EXPECT_EQ(Journal::Take(), "heard");

  // The callback falls silent with its component, even for the completion, while the tween itself
  // goes on to 4.
  bystander.Destroy();
  engine.Run(2s);
  EXPECT_EQ(Journal::Take(), "");
  EXPECT_EQ(X(), 4);
}

// The parent's half turn and scale of 2 turn world x 4 into local 4 / -2 = -2, and world y 6 into
// 3.
TEST_F(TweenTest, WorldMovesAllowForTheParent) {
  parent.localRotation.y = 180;
  parent.localScale = Vec3(2);
  tween::MoveX(node, 4, 1s);
  tween::MoveY(node, 6, 1s);
  engine.Run(1s);
  EXPECT_THAT(node.localPosition, IsAbout(Vec3(-2, 3, 0)));
}

// 350 degrees is reached by way of -10, so half of it is -5. The parent's turn is 0.75 s in at the
// end, and 0.75 of 720 is 540.
TEST_F(TweenTest, RotationsTakeTheShortWayUnlessToldOtherwise) {
  tween::RotateZ(node, 350, 1s).Linear();
  tween::RotateZ(parent, 720, 1s).Linear().Beyond360().Delay(1s);
  engine.Run(0.5s);
  EXPECT_NEAR(node.localRotation.z, -5, 1e-2);
  engine.Run(1.25s);
  EXPECT_NEAR(parent.localRotation.z, 540, 1e-2);
}

TEST_F(TweenTest, JumpsHopAndPathsPassThroughTheirPoints) {
  tween::Jump(node, Vec3(4, 0, 0), 3, 2, 1s);
  // Two hops share the second, so at 0.75 s the second is at its peak of 3.
  engine.Run(0.75s);
  EXPECT_THAT(node.Position(), IsAbout(Vec3(3, 3, 0)));
  engine.Run(0.25s);

  for (const auto shape : {tween::PathShape::Straight, tween::PathShape::CatmullRom}) {
    node.localPosition = Vec3(0);
    tween::Path(node, {{2, 2, 0}, {4, 0, 0}}, 1s, shape).Linear();
    engine.Run(0.4s);
    // The straight path to (2, 2) keeps y equal to x; only the curve bulges above that line.
    EXPECT_EQ(node.localPosition.y > X() + 0.05F, shape == tween::PathShape::CatmullRom);
    engine.Run(0.1s);
    EXPECT_THAT(node.Position(), IsAbout(Vec3(2, 2, 0)));
    engine.Run(0.5s);
    EXPECT_EQ(node.Position(), Vec3(4, 0, 0));
  }
}

TEST_F(TweenTest, PunchesAndShakesStayWithinTheirStrengthAndComeToRest) {
  node.localPosition = {1, 2, 0};
  float largest = 0, furthest = 0;
  // The handlers hold local variables by reference, which is sound because both tweens end before
  // the test returns.
  tween::PunchScale(node, 0.5F, 1s).OnUpdate([&] { largest = std::max(largest, node.localScale.x); });
  tween::ShakePosition(node, 1s, {.strength = {0.3F, 0, 0}}).OnUpdate([&] {
    furthest = std::max(furthest, std::abs(X() - 1));
  });
  engine.Run(1s);
  EXPECT_NEAR(largest, 1.5, 1e-3);
  EXPECT_THAT(furthest, testing::AllOf(testing::Gt(0.05), testing::Le(0.3)));
  EXPECT_EQ(node.localScale, Vec3(1));
  EXPECT_EQ(node.localPosition, Vec3(1, 2, 0));
}

TEST_F(TweenTest, WholeNumbersAndCurvesFromContent) {
  Curve curve;
  Decode(Data::Parse("[[0, 0], [0.5, 1.25], [1, 1]]", "curve.yaml"), curve, node);
  int coins = 100'000'001;
  tween::Value(node, coins, 100'000'101, 1s).Eased(curve);
  engine.Run(0.5s);
  // The curve gives 1.25 at half time, so 125 of the 100 coins to add. A float near 100 million is
  // only exact to 8, so the tolerance of 1 shows that whole numbers are not tweened as floats.
  EXPECT_NEAR(coins, 100'000'126, 1);
  engine.Run(0.5s);
  EXPECT_EQ(coins, 100'000'101);
}

}  // namespace
}  // namespace penny
