/*
 * Checks how a node's world pose follows from its own placement and its ancestors', and what a new
 * parent, index or scale does to it. Each test has its own engine, loads small scenes from text
 * and reads the nodes at once, without running a frame.
 */
#include "probe.h"

namespace penny {
namespace {

/// Where three corners of the node's unit square are drawn.
std::vector<Vec3> Corners(const Node& node) {
  const Affine world = node.ToWorld();
  return {Vec3(world.origin, 0), Vec3(world * Vec2(1, 0), 0), Vec3(world * Vec2(0, 1), 0)};
}

// The hand's offset (1, 0.5) doubles to (2, 1), the half turn flips x to -2, and the girl's place
// (1, 1) brings it to (-1, 2).
TEST(TransformTest, HalfATurnAboutYMirrors) {
  TestEngine engine;
  engine.Load("girl: {at: [1, 1], rotate: [0, 180, 0], scale: 2, children: {hand: {at: [1, 0.5]}}}");
  EXPECT_THAT(engine.Find("hand").Position(), IsAbout(Vec3(-1, 2, 0)));
  EXPECT_THAT(engine.Find("hand").Rotation(), IsAbout(Vec3(0, 180, 0)));
}

// Compares drawn corners, not angles and scales, since different ones can draw the same. All 36
// pairs of placements are tried.
TEST(TransformTest, ReparentingKeepsTheWorldPoseThereAndBack) {
  const std::string placements[] = {
      "{at: [3, 4]}",
      "{at: [3, 4], rotate: 70, scale: 0.5}",
      "{at: [-2, 1], rotate: [0, 180, 20]}",
      "{at: [-2, 1], rotate: [180, 0, 0]}",
      "{rotate: 30, scale: [-2, 2]}",
      "{at: [1, 1], scale: -3, active: false}",
  };
  TestEngine engine;
  for (const std::string& parent : placements) {
    for (const std::string& child : placements) {
      const std::string scene = "{parent: " + parent + ", child: " + child + "}";
      SCOPED_TRACE(scene);
      engine.Load(scene);
      Node& node = engine.Find("child");
      const auto before = Corners(node);
      for (Node* adopter : std::array<Node*, 2>{&engine.Find("parent"), nullptr}) {
        node.SetParent(adopter);
        EXPECT_THAT(Corners(node), testing::ElementsAre(IsAbout(before[0]), IsAbout(before[1]), IsAbout(before[2])));
        EXPECT_EQ(node.IsActive(), node.IsActiveSelf() && (adopter == nullptr || adopter->IsActive()));
      }
    }
  }
}

TEST(TransformTest, ZeroScalesGiveNoNaN) {
  TestEngine engine;
  engine.Load("{bag: {at: [1, 0], scale: 0}, key: {at: [3, 2], rotate: 45}, seed: {at: [5, 5], scale: 0}}");
  Node& bag = engine.Find("bag");
  Node& key = engine.Find("key");
  Node& seed = engine.Find("seed");
  key.SetParent(&bag);
  // At scale 0 the bag flattens whatever it holds. The key is only back at (3, 2) now if its
  // adoption stored the finite offset (2, 2).
  bag.localScale = Vec3(1);
  EXPECT_THAT(key.Position(), IsAbout(Vec3(3, 2, 0)));
  EXPECT_THAT(key.Rotation(), IsAbout(Vec3(0, 0, 45)));
  EXPECT_THAT(key.WorldScale(), IsAbout(Vec3(1)));

  seed.SetParent(&key);
  EXPECT_THAT(seed.Position(), IsAbout(Vec3(5, 5, 0)));
  EXPECT_THAT(seed.Rotation(), IsAbout(Vec3(0)));
  EXPECT_EQ(seed.localScale, Vec3(0));
}

TEST(TransformTest, SiblingsCanBeReorderedButNoNodeAdoptedByItsChild) {
  TestEngine engine;
  engine.Load("top: {order: 5, children: {a: {at: [1, 0]}, b: {at: [0, 2]}, c: {}}}");
  engine.Find("c").SetSiblingIndex(0);
  // An index past the end means last, so the order goes from c, a, b to c, b, a.
  engine.Find("a").SetSiblingIndex(99);
  EXPECT_EQ(engine.Find("b").SiblingIndex(), 1);
  EXPECT_EQ(engine.Find("a").SiblingIndex(), 2);

  engine.Find("a").SetParent(&engine.Find("b"), false);
  EXPECT_EQ(engine.Find("a").Position(), Vec3(1, 2, 0));
  EXPECT_EQ(engine.Find("a").SortingOrder(), 5);
  // This would close a ring, so it must change nothing and log one line.
  engine.Find("top").SetParent(&engine.Find("a"));
  EXPECT_EQ(engine.Find("a").Path(), "top/b/a");
  EXPECT_EQ(engine.log.lines.size(), 1);
}

}  // namespace
}  // namespace penny
