/*
 * Builds a small crane rig from in-memory files, plays its animations and checks where bones end
 * up, which pictures are drawn and in what order, which sounds start and which messages bad
 * content gives. Tests load a scene that names the rig, find its Skeleton, and move time on either
 * with Advance, for that skeleton alone, or with the engine's Run and Step. Bone places are
 * compared in the rig's pixels, scene places in world units.
 */
#include "platform/skeleton/skeleton.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/audio/audio_output.h"
#include "platform/render/draw_list.h"
#include "platform/scene/layer.h"
#include "support/test_engine.h"

namespace penny {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The expected places rest on these numbers. The jib at -100 and the tip at -200 give the arm two
// stretches of 100, so it reaches 200 from the base. The limb bends boom and jib to bring the tip
// to goal, which moves along with base unless an animation pins it.
const Files kCrane = {{"art/parts.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
  <g id="hook"><rect class="paint" width="9" height="9"/></g><g id="magnet"><rect width="9" height="9"/></g></svg>)"},
                      {"rigs/crane.yaml", R"(
sheets: [parts]
bones:
  base: {}
  goal: {parent: base, at: [0, -200]}
  boom: {parent: base}
  jib: {parent: boom, at: [0, -100]}
  tip: {parent: jib, at: [0, -200], art: hook}
limbs: [{end: tip, target: goal}]
skins: {plain: {}, magnetic: {wear: {hook: magnet}}}
animations:
  slide: {keys: {1: {base: [100, 0], ease: linear}}}
  late: {keys: {1: {goal: [0, -150]}, 1.5: {tip: magnet}, 2: {base: [100, 0], ease: linear}}}
  twice: {like: slide, repeat: 2, length: 1}
  reach: {length: 1, with: {base: [30, 0], goal: [120, -50]}}
  pinned: {like: reach, with: {goal: {pin: [120, -50]}}}
  too_far: {length: 1, with: {goal: [900, 0]}}
  left: {length: 1, with: {base: [-100, 0]}}
  trip: {travels: true, keys: {1: {base: [500, 0]}}}
  noisy: {length: 1, opening: TapPop, sounds: {0: TapPop, 0.5: TapPop}}
  far_away: {length: 1, with: {base: [500, 0]}}
)"}};

// Gives the bone's origin in the skeleton's own pixels, without the node's position or scale. A
// misspelt bone name throws from value() instead of yielding a place.
Vec2 Where(Skeleton& skeleton, const char* bone) {
  return skeleton.BonePlacement(skeleton.GetRig().FindBone(bone).value()).origin;
}

// Builds a fresh draw list from the current scene, so the names come in the order of drawing, the
// hindmost first.
std::vector<std::string> PicturesOnScreen() {
  DrawList list;
  list.Build();
  std::vector<std::string> names;
  for (const auto& item : list.Items()) names.push_back(item.art.Name());
  return names;
}

TEST(Skeleton, BonesAreWhereTheKeysPutThem) {
  // In "late" the base is at 0 at 1s and at 50 at 1.5s: its move spans the keys at 1 and 2 and is
  // not cut by the one between, which only swaps a picture. "twice" fits two laps into 1s, so
  // 0.25s is half a lap. "reach" adds the base's 30 to the goal's 120, while "pinned" stays at
  // 120. "too_far" stops at the arm's full 200.
  const struct {
    const char* animation;
    float time;
    const char* bone;
    Vec2 expected;
  } cases[] = {
      {"slide", 0.25F, "base", {25, 0}}, {"slide", 5, "base", {100, 0}},    {"late", 1, "base", {0, 0}},
      {"late", 1.5F, "base", {50, 0}},   {"twice", 0.25F, "base", {50, 0}}, {"reach", 0, "tip", {150, -50}},
      {"pinned", 0, "tip", {120, -50}},  {"too_far", 0, "tip", {200, 0}},
  };
  TestEngine engine(kCrane);
  for (const auto& c : cases) {
    engine.Load("crane: {Skeleton: crane}");
    auto& crane = engine.Find<Skeleton>("crane");
    // Without looping, a time past the end holds the last pose, which is why "slide" at 5s still
    // gives 100.
    crane.Play(c.animation, false);
    crane.Advance(c.time);
    EXPECT_LT(Length(Where(crane, c.bone) - c.expected), 0.1F) << c.animation << " at " << c.time;
  }
}

TEST(Skeleton, RestartsOnlyForAnotherNameOrLoopFlagAndCompletesEachLap) {
  TestEngine engine(kCrane);
  engine.Load("crane: {Skeleton: {rig: crane, animation: slide, timeScale: 2}}");
  auto& crane = engine.Find<Skeleton>("crane");
  int laps = 0;
  crane.completed.Subscribe(&crane, [&] { ++laps; });
  // At double speed 1.25s plays 2.5 laps of 1s: two are completed, and the base is halfway at 50.
  engine.Run(1.25s);
  // The same name and loop flag change nothing, and an unknown name is logged while the current
  // animation plays on.
  crane.Play("slide", true);
  crane.Play("slyde", false);
  EXPECT_NEAR(Where(crane, "base").x, 50, 0.1);
  EXPECT_EQ(laps, 2);
  EXPECT_EQ(crane.Duration(), 1s);
  EXPECT_THAT(engine.log.lines, ElementsAre(HasSubstr("unknown animation 'slyde'; did you mean 'slide'?")));

  // The changed loop flag restarts the animation. After 0.4s it is at 0.8 of the lap, and the next
  // 2s complete that lap once and no more.
  crane.Play("slide", false);
  engine.Run(0.4s);
  EXPECT_EQ(laps, 2);
  engine.Run(2s);
  EXPECT_EQ(laps, 3);
}

TEST(Skeleton, BlendsIntoTheNextAnimationUnlessHiddenOrFarAway) {
  TestEngine engine(kCrane);
  engine.Load("crane: {Skeleton: {rig: crane, animation: reach}}");
  auto& crane = engine.Find<Skeleton>("crane");
  engine.Step();
  crane.Play("left", true);
  // The switch itself moves nothing: the base is still at 30 and gets to -100 within the next
  // 0.2s.
  EXPECT_NEAR(Where(crane, "base").x, 30, 0.1);
  engine.Run(0.2s);
  EXPECT_NEAR(Where(crane, "base").x, -100, 0.1);

  crane.node->SetActive(false);
  // A change made while the node is inactive is not blended, so the new pose is there as soon as
  // the node is shown.
  crane.Play("reach", true);
  crane.node->SetActive(true);
  EXPECT_NEAR(Where(crane, "base").x, 30, 0.1);
  // The blended change above spans 130 pixels; this one spans 470 and jumps at once.
  crane.Play("far_away", true);
  EXPECT_NEAR(Where(crane, "base").x, 500, 0.1);
}

TEST(Skeleton, ATravellerKeepsItsPlaceWhetherTheNodeOrTheAnimationChangesFirst) {
  TestEngine engine(kCrane);
  for (const bool nodeFirst : {true, false}) {
    // The trip moves the base 500 pixels, or 5 units. Scaled by -2 and added to the node's 1, that
    // gives -9 in the world.
    engine.Load("crane: {Skeleton: crane, at: [1, 0], scale: -2}");
    auto& crane = engine.Find<Skeleton>("crane");
    crane.Play("trip", false);
    engine.Run(1s);
    // Makes both changes, in either order. If the travelled distance were kept after the node has
    // moved, the base would be at -19; if it were dropped when the animation changes first, the
    // base would jump back to 1.
    for (const bool movesNode : {nodeFirst, !nodeFirst}) {
      if (movesNode) {
        crane.node->localPosition.x = -9;
      } else {
        crane.Play("late", false);
      }
      engine.Step(2, 0.05F);
      EXPECT_NEAR((crane.node->ToWorld() * (Where(crane, "base") / kPixelsPerUnit)).x, -9, 0.01) << nodeFirst;
    }
  }
}

TEST(Skeleton, PlaysTheOpeningOnceAndEachSoundOnceALapAtAnyFrameRate) {
  struct : AudioOutput {
    void Start(const Voice& /*voice*/) override { ++count; }
    int count = 0;
  } heard;
  // Created after heard, so that the output outlives the engine that refers to it.
  TestEngine engine(kCrane);
  engine.Provide<AudioOutput>(heard);
  for (const int frames : {7, 27, 400}) {
    for (const bool loop : {false, true}) {
      engine.Load("crane: {Skeleton: crane}");
      auto& crane = engine.Find<Skeleton>("crane");
      crane.Play("noisy", loop);
      // Reset after Play, so the count covers only what Advance starts, the opening included.
      heard.count = 0;
      for (int i = 0; i < frames; ++i) crane.Advance(2.25F / static_cast<float>(frames));
      // In 2.25s a loop passes 0 three times and 0.5 twice, which with the opening makes 6. A
      // single lap gives 1 + 2 = 3. Steps range from about 0.32s to under 0.006s, so no sound may
      // be skipped or repeated.
      EXPECT_EQ(heard.count, loop ? 6 : 3) << frames;
    }
  }
}

TEST(Skeleton, SkinsAndKeysSwapPicturesAndAFollowerRidesItsBone) {
  TestEngine engine(kCrane);
  engine.Load("crane: {Skeleton: {rig: crane, animation: late}, children: {load: {BoneFollower: tip}}}");
  auto& crane = engine.Find<Skeleton>("crane");
  EXPECT_FALSE(crane.SetSkin("golden"));
  EXPECT_THAT(PicturesOnScreen(), ElementsAre("parts#hook"));
  EXPECT_TRUE(crane.SetSkin("magnetic"));
  EXPECT_THAT(PicturesOnScreen(), ElementsAre("parts#magnet"));

  crane.SetSkin("plain");
  // Past the key at 1.5s, which puts the magnet on the tip by itself, without the skin.
  engine.Run(1.6s);
  EXPECT_THAT(PicturesOnScreen(), ElementsAre("parts#magnet"));
  // At 1.6s the base has gone 60 pixels and the goal is at -150, so the tip and its follower are
  // at (0.6, -1.5) units.
  EXPECT_LT(Length(Vec2(engine.Find("load").Position()) - Vec2(0.6, -1.5)), 0.01F);
}

TEST(Skeleton, APartDrawnOnAnotherLayerSortsWithItAndKeepsItsSlotsInOrder) {
  const Files diner = {{"art/diner.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
  <g id="torso"><rect width="9" height="9"/></g><g id="arm"><rect width="9" height="9"/></g>
  <g id="hand"><rect width="9" height="9"/></g><g id="hat"><rect width="9" height="9"/></g>
  <g id="table"><rect width="9" height="9"/></g></svg>)"},
                       {"rigs/diner.yaml", R"(
sheets: [diner]
bones:
  torso: {art: torso}
  arm: {parent: torso, art: arm}
  hand: {parent: arm, art: hand}
  hat: {parent: torso, art: hat}
)"}};
  TestEngine engine(diner);
  engine.Load(R"(
diner: {Skeleton: {rig: diner, parts: {arm: actors + 2}}}
table: {Sprite: diner#table, order: actors + 1})");
  auto& skeleton = engine.Find<Skeleton>("diner");
  // The hand has no order of its own and goes with its parent, the arm, in front of the table.
  EXPECT_THAT(PicturesOnScreen(), ElementsAre("diner#torso", "diner#hat", "diner#table", "diner#arm", "diner#hand"));

  // Without its own order the arm returns to its slot between torso and hat. The unknown leg is
  // logged and changes nothing.
  skeleton.SetPartOrder("arm", std::nullopt);
  skeleton.SetPartOrder("hand", Layer::Far + 0);
  skeleton.SetPartOrder("leg", Layer::Front + 0);
  EXPECT_THAT(PicturesOnScreen(), ElementsAre("diner#hand", "diner#torso", "diner#arm", "diner#hat", "diner#table"));
  EXPECT_THAT(engine.log.lines, ElementsAre(HasSubstr("diner: unknown bone 'leg'")));

  const std::pair<const char*, const char*> faults[] = {
      {"parts: {leg: front}", "test.yaml:2: unknown bone 'leg'"},
      {"parts: {arm: fornt}", "test.yaml:2: unknown layer 'fornt'; did you mean 'front'?"},
  };
  for (const auto& [parts, message] : faults) {
    EXPECT_THAT(ContentErrorOf([&] { engine.Load(fmt::format("\nit: {{Skeleton: {{rig: diner, {}}}}}", parts)); }),
                HasSubstr(message));
  }
}

TEST(Skeleton, BadRigsFailAtLoadWithTheirLine) {
  // Line numbers count within bad.yaml, even where the rig extends another. A limb ending in base
  // fails because base has no bones above it to bend.
  const std::pair<const char*, const char*> cases[] = {
      {"extends: bad", "bad.yaml:1: 'bad' extends itself"},
      {"bones:\n  arm: {parent: torso}", "bad.yaml:2: unknown bone 'torso'"},
      {"extends: crane\nanimations:\n  a: {with: {bom: 10}}", "bad.yaml:3: unknown bone 'bom'; did you mean 'boom'?"},
      {"extends: crane\nanimations:\n  a: {with: {tip: hok}}",
       "bad.yaml:3: unknown picture 'hok'; did you mean 'hook'?"},
      {"extends: crane\nanimations:\n  a: b\n  b: a", "is built on itself"},
      {"extends: crane\nanimations:\n  a: {keys: {2: {}, 1: {}}}", "bad.yaml:3: keys must rise"},
      {"extends: crane\nlimbs: [{end: base, target: goal}]", "bad.yaml:2: a limb needs two bones"},
      {"extends: crane\nanimations:\n  a: {length: 0}", "bad.yaml:3: 'length' must be from 0.01 to 600, not 0"},
      {"extends: crane\nanimations:\n  a: {keys: {1e30: {}}}", "bad.yaml:3: a key's time must be from 0 to 600"},
      {"extends: crane\nanimations:\n  a: {like: slide, repeat: 0}", "bad.yaml:3: 'repeat' must be from 1 to 1000"},
      {"extends: crane\nbuild:\n  boom: {scale: 1e38}", "bad.yaml:3: 'scale' must be from -50 to 50, not 1e38"},
      {"extends: crane\nanimations:\n  a: {sway: {tip: {alpha: 2}}}", "bad.yaml:3: 'alpha' must be from 0 to 1"},
  };
  for (const auto& [rig, message] : cases) {
    Files files = kCrane;
    files.insert(files.end(), {"rigs/bad.yaml", rig});
    // Each case needs its own engine, because the files are handed over when it is built.
    TestEngine engine(files);
    EXPECT_THAT(ContentErrorOf([&] { engine.Load("it: {Skeleton: bad}"); }), HasSubstr(message));
  }
}

}  // namespace
}  // namespace penny
