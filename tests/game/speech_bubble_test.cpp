/*
 * Places speakers in a loaded scene, lets their bubbles talk for a while, and measures what comes
 * out in screen pixels: where the balloon lies, where its tail starts and ends, and whether the
 * bubble counts as off view. The helpers carry the tail from its node's own coordinates to the
 * screen, so that it can be compared with the balloon's screen bounds and the safe area. Positions
 * change only through the speakers' nodes, and it takes a step or a run of the engine before the
 * bubbles are measured again.
 */
#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "core/level/speech_bubble.h"
#include "core/level/staging.h"
#include "platform/render/polygon.h"
#include "support/test_engine.h"

namespace penny {
namespace {

/// The tail as it is drawn, in screen pixels.
struct DrawnTail {
  Vec2 root, tip;
};

// The tail starts at its node's origin, hence Vec2(0). DrawnTip() is in pixels and has to be
// divided into units before the matrix takes it from node to world to screen. The bubble needs a
// BubbleTail somewhere below its node.
DrawnTail TailOf(const SpeechBubble& bubble) {
  const auto& tail = *bubble.node->FindInChildren<BubbleTail>();
  const Affine toScreen = MainCamera().WorldToScreen() * tail.node->ToWorld();
  return {toScreen * Vec2(0), toScreen * (tail.DrawnTip() / kPixelsPerUnit)};
}

float DegreesBetween(Vec2 a, Vec2 b) {
  // Rounding can leave the dot product of two parallel unit vectors a little above 1, where acos
  // gives NaN, so it is clamped first. Neither vector may have zero length.
  return Degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.F, 1.F)));
}

bool IsInside(const Box& inner, const Box& outer) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

/// How far `point` lies from the outline of `box`.
float FromOutline(Vec2 point, const Box& box) {
  // The distance to the nearest side, negative once the point is past one of them: in a box from
  // (0, 0) to (10, 10), the point (5, 3) gives 3 and (13, 14) gives -4. The second then counts by
  // its gaps on the two axes, 3 and 4, which make a distance of 5.
  const float inside = std::min({point.x - box.min.x, box.max.x - point.x, point.y - box.min.y, box.max.y - point.y});
  const Vec2 outside = glm::max(glm::max(box.min - point, point - box.max), Vec2(0));
  return inside >= 0 ? inside : Length(outside);
}

/// Three speakers, out of the way below the choices until they are placed, and a voice from the wings, on a view 100
/// pixels to a unit, whose phone hides more of its sides than most.
struct Bubbles : testing::Test {
  Bubbles() {
    engine.Provide<ScreenInsets>(insets);
    engine.Load(R"(
a: {children: {bubble: {use: bubble}}}
b: {at: [-3, -8], children: {bubble: {use: bubble}}}
c: {at: [0, -8], children: {bubble: {use: bubble}}}
wings: {at: [3, 0], children: {bubble: {use: bubble, tag: OffStage}}})");
    engine.Step();
  }

  SpeechBubble& BubbleOf(const std::string& speaker) { return engine.Find<SpeechBubble>(speaker + "/bubble"); }
  /// Its bubble's node, where the tail should touch, is on the speaker's own.
  void Place(const std::string& speaker, Vec2 pixels) {
    PlaceAt(engine.Find(speaker), Vec3(pixels / kPixelsPerUnit, 0));
  }

  /// The tail leaves the balloon's outline and points at the speaker, or goes all the way to them.
  void ExpectTailTowards(const SpeechBubble& bubble, Vec2 speaker, bool reaches) {
    const auto [root, tip] = TailOf(bubble);
    EXPECT_LT(FromOutline(root, bubble.ScreenBounds()), 1);
    EXPECT_LT(DegreesBetween(tip - root, speaker - root), 12);
    if (reaches) EXPECT_LT(Length(tip - speaker), 2);
  }

  // Declared ahead of the engine, so the insets are built before it and destroyed after it.
  ScreenInsets insets{.left = 90, .top = 40, .right = 90, .bottom = 40};
  TestEngine engine;
};

TEST_F(Bubbles, TheTailPointsAtTheSpeakerWhereverTheyStandAndTheBalloonStaysInTheSafeArea) {
  struct Case {
    const char* where;
    Vec2 speaker;
    bool reaches;
    bool isOffView;
  };
  // The two flags are separate because a speaker in view may still be out of the tail's reach, as
  // the one at {0, 900} is. For those beyond the view only the tail's direction is checked.
  const Case cases[] = {
      {"below the balloon", {0, -200}, true, false},
      {"near the top, so beside it", {-300, 650}, true, false},
      {"at the side, outside the safe area", {500, -200}, true, false},
      {"above it, under the progress display", {0, 900}, false, false},
      {"off the left", {-900, 0}, false, true},
      {"off the right, high up", {900, 500}, false, true},
      {"below the view", {100, -1100}, false, true},
  };
  for (const auto& [where, speaker, reaches, isOffView] : cases) {
    SCOPED_TRACE(where);
    Place("a", speaker);
    BubbleOf("a").Talk("Something to say about it", 2s);
    // A quarter of the talk, so the balloon is still up when it is measured.
    engine.Run(0.5s);
    EXPECT_TRUE(IsInside(BubbleOf("a").ScreenBounds(), SafeArea()));
    EXPECT_EQ(BubbleOf("a").IsOffView(), isOffView);
    ExpectTailTowards(BubbleOf("a"), speaker, reaches);
    BubbleOf("a").StopTalking();
  }
}

TEST_F(Bubbles, ThreeTalkingAtOnceNeverOverlapAndTheFirstKeepsItsPlace) {
  const Vec2 speakers[] = {{-80, -100}, {80, -60}, {0, -20}};
  Place("a", speakers[0]);
  Place("b", speakers[1]);
  Place("c", speakers[2]);
  BubbleOf("a").Talk("I was here first, you know", 5s);
  engine.Run(0.5s);
  // Taken before the others speak, and compared exactly later: making room for newcomers may not
  // shift the first balloon even by a pixel.
  const Box first = BubbleOf("a").ScreenBounds();
  BubbleOf("b").Talk("And I have something to add", 5s);
  engine.Run(0.2s);
  BubbleOf("c").Talk("Me too!<br>Me too!", 5s);
  engine.Run(0.5s);

  EXPECT_EQ(BubbleOf("a").ScreenBounds().min, first.min);
  const std::string names[] = {"a", "b", "c"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    const Box balloon = BubbleOf(names[i]).ScreenBounds();
    EXPECT_TRUE(IsInside(balloon, SafeArea()));
    // Starting at i + 1 checks each pair once: a with b, a with c, b with c.
    for (int j = i + 1; j < 3; ++j) EXPECT_FALSE(Overlap(balloon, BubbleOf(names[j]).ScreenBounds())) << names[j];
    ExpectTailTowards(BubbleOf(names[i]), speakers[i], false);
  }
}

TEST_F(Bubbles, ABalloonFollowsAWalkingSpeakerWithoutHoppingToAndFro) {
  Place("b", {0, -150});
  BubbleOf("b").Talk("I stand still", 10s);
  Place("a", {-450, -200});
  BubbleOf("a").Talk("And I walk past you", 10s);
  engine.Run(0.5s);
  int hops = 0;
  Vec2 last = BubbleOf("a").ScreenBounds().Center();
  for (float x = -450; x <= 450; x += 5) {
    Place("a", {x, -200});
    engine.Step();
    const Vec2 center = BubbleOf("a").ScreenBounds().Center();
    // The speaker moves 5 pixels a step, so a balloon that merely follows stays far below 40. A
    // larger jump is a change of place, and one of those is allowed for the whole walk past the
    // other speaker.
    if (Length(center - last) > 40) ++hops;
    last = center;
  }
  EXPECT_LE(hops, 1);
}

TEST_F(Bubbles, AVoiceFromOutOfSightHasALookOfItsOwn) {
  Node& edge = engine.Find("a/bubble/upright/balloon/edge");
  Place("a", {0, -200});
  BubbleOf("a").Talk("Bye!", 10s);
  engine.Run(0.5s);
  EXPECT_FALSE(BubbleOf("a").IsOffView() || edge.IsActive());

  // Walks off, still talking, and back.
  Place("a", {1200, -200});
  engine.Step();
  // The look and the state must change together: here both hold after a single step, while the
  // checks before and after demand that neither does.
  EXPECT_TRUE(BubbleOf("a").IsOffView() && edge.IsActive());
  EXPECT_GT(TailOf(BubbleOf("a")).tip.x, SafeArea().max.x);
  Place("a", {0, -200});
  engine.Step();
  EXPECT_FALSE(BubbleOf("a").IsOffView() || edge.IsActive());

  // A voice from the wings points out of the nearer side, wherever the scene keeps its node.
  BubbleOf("wings").Talk("Who's there?", 2s);
  engine.Run(0.5s);
  // This node stands only 300 pixels right of the middle, so it is the OffStage tag that sets it
  // apart from the other speakers.
  EXPECT_TRUE(BubbleOf("wings").IsOffView());
  EXPECT_GT(TailOf(BubbleOf("wings")).tip.x, BubbleOf("wings").ScreenBounds().max.x);
}

TEST_F(Bubbles, OneThatClosesWhenItsSpeakerLeavesDoes) {
  BubbleOf("b").closesWhenSpeakerLeaves = true;
  Place("b", {0, -200});
  BubbleOf("b").Talk("I'm off", 10s);
  engine.Run(0.5s);
  Place("b", {-1200, -200});
  engine.Step();
  // Most of the ten seconds are left, so the talk has not simply run out.
  EXPECT_FALSE(BubbleOf("b").node->IsActive());
}

}  // namespace
}  // namespace penny
