/*
 * Checks how scene files become nodes: pieces with parameters, references between objects, copies
 * made at run time, and the messages for faulty content. The fixture's pieces exist in memory
 * alone, among them an actor whose Probe points to its own bubble. Failed loads are caught by
 * ContentErrorOf, whose text is searched for the place and the cause.
 */
#include "platform/scene/builder.h"
#include "platform/scene/scenes.h"
#include "probe.h"

namespace penny {
namespace {

using testing::HasSubstr;

struct SceneFileTest : testing::Test {
  TestEngine engine{{
      {"scenes/pieces/test_actor.yaml", R"(
params: {line: hello, onUse: ~}
scale: 2
Probe: {rank: 3, partner: bubble, onUse: $onUse}
children:
  bubble: {at: [0, 5], Probe: {label: $line}}
)"},
      {"scenes/pieces/test_egg.yaml", "children:\n  hen: {use: test_hen}"},
      {"scenes/pieces/test_hen.yaml", "\nchildren:\n  egg: {use: test_egg}"},
  }};
};

TEST_F(SceneFileTest, EachUseOfAPieceHasItsOwnArgumentsChangesAndReferences) {
  // The husband passes arguments, overrides one field, switches off the bubble that the piece
  // brings and adds a hat. What he leaves out, such as the rank, stays as in the piece, and the
  // wife sees none of his changes.
  engine.Load(R"(
wife: {use: test_actor}
husband:
  use: test_actor
  with: {line: help, onUse: {wife.Note: called}}
  Probe: {label: tall}
  children: {bubble: {active: false}, hat: {}}
)");
  const auto& wife = engine.Find<Probe>("wife");
  const auto& husband = engine.Find<Probe>("husband");
  EXPECT_EQ(*wife.partner->label, "hello");
  EXPECT_TRUE(wife.partner->node->IsActive());
  EXPECT_EQ(*husband.partner->label, "help");
  EXPECT_FALSE(husband.partner->node->IsActive());
  // The bubble is 5 above its parent, doubled by the piece's scale of 2.
  EXPECT_EQ(husband.partner->node->Position(), Vec3(0, 10, 0));
  EXPECT_EQ(*husband.rank, 3);
  EXPECT_EQ(*husband.label, "tall");

  Journal::Take();
  (*husband.onUse)();
  EXPECT_EQ(Journal::Take(), "wife called");
  // The callback still names the wife, but once she is destroyed it does nothing instead of
  // failing.
  wife.node->Destroy();
  Journal::Take();
  (*husband.onUse)();
  EXPECT_EQ(Journal::Take(), "");
}

TEST_F(SceneFileTest, ClonesAndInstancesAreLiveAndPointWithinThemselves) {
  engine.Load("street: {children: {wife: {use: test_actor}}}");
  Node& wife = engine.Find("wife");
  // Changed after loading, to show that a clone copies the live node and not the file.
  wife.localPosition.x = 7;
  engine.Find("bubble").SetActive(false);
  Journal::Take();

  const Node& clone = Clone(wife);
  // Noted without a step, so the clone is live on return. Its bubble is hidden like the original's
  // and stays silent.
  EXPECT_EQ(Journal::Take(), "wife create, wife on");
  EXPECT_EQ(clone.Parent(), wife.Parent());
  EXPECT_EQ(clone.Position(), wife.Position());
  // The reference must lead to the clone's own bubble rather than to the one it was copied from.
  EXPECT_EQ(clone.Get<Probe>()->partner->node->Parent(), &clone);

  const Node& instance = Instantiate("test_actor", &wife);
  // A fresh instance comes from the file, so its bubble is active although the wife's is not.
  EXPECT_EQ(Journal::Take(), "test_actor create, bubble create, test_actor on, bubble on");
  EXPECT_EQ(instance.Get<Probe>()->partner->node->Parent(), &instance);
}

TEST_F(SceneFileTest, BadContentNamesItsPlaceAndLeavesTheLoadedSceneAlone) {
  // Stays loaded through all the failures below, which must not replace it.
  engine.Load("survivor: {}");
  // Each stands on line 2 of its scene.
  const std::pair<std::string, std::string> cases[] = {
      {"a: {at: [1, 2}", "test.yaml:2: "},
      {"a: {at: [1]}", "test.yaml:2: expected [x, y], found a list"},
      {"a: {scale: .nan}", "test.yaml:2: expected a number, found '.nan'"},
      {"a: {order: 1.5}", "test.yaml:2: expected a whole number"},
      {"a: {order: actor}", "test.yaml:2: unknown layer 'actor'; did you mean 'actors'?"},
      {"a: {order: front + two}", "test.yaml:2: expected a layer and a whole step within it"},
      {"a: {order: front - 50}", "test.yaml:2: a step of 50 reaches into the next layer"},
      {"a: {active: no}", "test.yaml:2: expected true or false"},
      {"a: {rotat: 5}", "test.yaml:2: unknown key 'rotat'; did you mean 'rotate'?"},
      {"a: [1, 2]", "test.yaml:2: expected a map"},
      {"a: &self {children: {b: *self}}", "test.yaml:2: this value contains itself"},
      {"cabinet: {}", "test.yaml:2: 'cabinet' is given twice"},
      {"a: {Porbe: ~}", "test.yaml:2: unknown component 'Porbe'; did you mean 'Probe'?"},
      {"a: {Probe: {lable: x}}", "test.yaml:2: unknown Probe field 'lable'; did you mean 'label'?"},
      {"a: {Probe: {partner: cabnet}}", "test.yaml:2: unknown object 'cabnet'; did you mean 'cabinet'?"},
      {"a: {Probe: {partner: cabinet}}", "test.yaml:2: 'cabinet' has no Probe"},
      {"a: {Probe: {partner: door}}", "test.yaml:2: 'door' could be cabinet/left/door or cabinet/right/door"},
      {"a: {Probe: {onUse: Nope}}", "test.yaml:2: unknown operation 'Nope'; did you mean 'Note'?"},
      {"a: {Probe: {onUse: Note}}", "test.yaml:2: expected a text"},
      {"a: {piece: wall}", "test.yaml:2: no node from here upwards names a 'set'"},
      {"a: {use: test_acter}", "test.yaml:2: unknown file in scenes/pieces/ 'test_acter'; did you mean 'test_actor'?"},
      {"a: {use: test_actor, with: {lime: x}}", "test.yaml:2: unknown parameter 'lime'; did you mean 'line'?"},
      {"a: {with: {line: x}}", "test.yaml:2: 'with' needs a 'use'"},
      {"a: {use: test_egg}", "test_hen.yaml:3: 'test_egg' includes itself"},
      {"a: {Particles: {sprites: [], burst: 1000000000}}",
       "test.yaml:2: 'burst' must be from 0 to 500, not 1000000000"},
      {"a: {Particles: {sprites: [], life: [0.5, 1e30]}}", "test.yaml:2: 'life' must be from 0 to 30, not 1e30"},
  };
  const std::string firstLine = "cabinet: {children: {left: {children: {door: {}}}, right: {children: {door: {}}}}}\n";
  for (const auto& entry : cases) {
    // Searches for a part of the message, so a case need not spell out the full path or text.
    EXPECT_THAT(ContentErrorOf([&] { engine.Load(firstLine + entry.first); }), HasSubstr(entry.second));
  }
  EXPECT_TRUE(engine.Find("survivor").IsActive());
}

TEST(SceneFile, OneWithNothingInItIsAFaultRatherThanABlankScreen) {
  TestEngine engine({{"scenes/Blank.yaml", "# to come\n"}});
  // Load and step stand together, because a load takes effect in the next frame and the fault may
  // come from either.
  EXPECT_THAT(ContentErrorOf([&] {
                Service<Scenes>().Load("Blank");
                engine.Step();
              }),
              HasSubstr("Blank.yaml:1: a scene needs at least one node"));
}

}  // namespace
}  // namespace penny
