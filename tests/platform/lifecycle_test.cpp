/*
 * Checks when components get their handlers, how a frame's phases follow one another and how
 * scenes replace each other. Probes write each handler they get to the Journal, and a test
 * compares its text with the exact order expected. Journal::Take also empties it, so tests call it
 * to drop the notes of their setup. The fixture for scenes starts in Hall, with Attic as the
 * second scene, and uses a preparer that needs several frames.
 */
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "probe.h"

namespace penny {
namespace {

using testing::ElementsAre;

TEST(LifecycleTest, AllAreCreatedBeforeAnyFirstFrameAndHiddenOnesWhenFirstShown) {
  TestEngine engine;
  engine.Load("{level: {Probe: 1}, girl: {Probe: 0}, rat: {Probe: 0, active: false}}");
  engine.Step(2);
  // Creation and activation follow the order in the file, but first frames follow the rank, so the
  // girl with 0 precedes the level with 1. The hidden rat gets nothing, not even its creation, and
  // the second step repeats no first frame.
  EXPECT_EQ(Journal::Take(), "level create, girl create, level on, girl on, girl first, level first");
  Service<World>().RaiseApplicationPause(true);
  EXPECT_EQ(Journal::Take(), "level pause, girl pause");

  Node& rat = engine.Find("rat");
  // Shown and hidden again between two frames, the rat is created but has no first frame yet. That
  // comes with the next showing that lasts into a step, and the one after it has none.
  rat.SetActive(true);
  rat.SetActive(false);
  engine.Step();
  EXPECT_EQ(Journal::Take(), "rat create, rat on, rat off");
  for (const char* expected : {"rat on, rat first, rat off", "rat on, rat off"}) {
    rat.SetActive(true);
    engine.Step();
    rat.SetActive(false);
    EXPECT_EQ(Journal::Take(), expected);
  }
}

TEST(LifecycleTest, AFrameRunsItsPhasesInOrder) {
  struct Script : Component {
    void OnFirstFrame() override { Journal::Note("first"); }
    void OnUpdate() override { Journal::Note("update"); }
    void OnCreate() override { Start(&Script::Run); }
    Sequence Run() {
      // Without this wait the sequence would run as soon as it is started, ahead of the frame's
      // other phases.
      co_await NextFrame{};
      Journal::Note("sequence");
      // A tween of no length still waits for the tween phase, and ends in this same frame.
      tween::Scale(*this, 2, 0s).OnComplete([] { Journal::Note("tween"); });
      co_await EndOfFrame{};
      Journal::Note("end");
    }
  };
  TestEngine engine;
  const auto& script = Service<World>().Root().AddChild("script").Add<Script>();
  auto& phases = Service<FramePhases>();
  // Subscribed in the reverse of the order in which they run, so that the order noted can come
  // from the phases alone.
  phases.draw.Subscribe(&script, [] { Journal::Note("draw"); });
  phases.commit.Subscribe(&script, [] { Journal::Note("commit"); });
  phases.animate.Subscribe(&script, [] { Journal::Note("animate"); });
  phases.input.Subscribe(&script, [] { Journal::Note("input"); });
  engine.Step();
  EXPECT_EQ(Journal::Take(), "input, first, update, sequence, tween, animate, commit, draw, end");
}

TEST(LifecycleTest, DestroyingEmptiesHandlesAndEndsSubscriptions) {
  TestEngine engine;
  engine.Load("{room: {Probe: ~, children: {cat: {Probe: ~}, ghost: {Probe: ~, active: false}}}}");
  const Handle<Probe> cat = &engine.Find<Probe>("cat");
  Event<> bell;
  bell.Subscribe(cat.Get(), [] { Journal::Note("heard"); });
  Journal::Take();

  engine.Find("room").Destroy();
  // Raised before any further step, so the subscription must have ended with Destroy itself.
  bell.Raise();
  engine.Step();
  // The whole branch is switched off before any of it is destroyed, parents first. The ghost was
  // never shown, hence never created, and so is not destroyed aloud either.
  EXPECT_EQ(Journal::Take(), "room off, cat off, room destroy, cat destroy");
  EXPECT_FALSE(cat);
  EXPECT_THROW(*cat, std::logic_error);
}

TEST(LifecycleTest, AnyHandlerMayDestroyAnyNode) {
  for (const char* handler : {"create", "on", "first", "off", "destroy"}) {
    for (const char* victim : {"room", "cat", "dog"}) {
      SCOPED_TRACE(std::string(handler) + " destroys " + victim);
      TestEngine engine;
      engine.Load("{room: {Probe: ~, active: false, children: {cat: {Probe: ~}, dog: {Probe: ~}}}}");
      const Handle<Node> cat = &engine.Find("cat");
      const Handle<Node> doomed = &engine.Find(victim);
      // The hook runs inside the cat's handler, so the victim may be the node being handled, its
      // parent or the sibling still to come. It holds a handle, which can tell when the node is
      // gone.
      cat->Get<Probe>()->hooks[handler] = [doomed] { doomed->Destroy(); };
      engine.Find("room").SetActive(true);
      engine.Step();
      // Gives the "off" and "destroy" hooks their chance, if the cat has survived so far.
      if (cat) cat->Destroy();
      engine.Step();
      EXPECT_FALSE(doomed);

      // Clears out the survivors, so that each creation and activation must by now have its
      // counterpart, whatever was destroyed midway.
      engine.Load("");
      const auto& entries = Service<Journal>().entries;
      for (const std::string name : {"room", "cat", "dog"}) {
        EXPECT_EQ(std::ranges::count(entries, name + " create"), std::ranges::count(entries, name + " destroy"));
        EXPECT_EQ(std::ranges::count(entries, name + " on"), std::ranges::count(entries, name + " off"));
      }
    }
  }
}

TEST(LifecycleTest, LookupsByTypeAndTagSkipHiddenNodesButThoseAmongChildrenDoNot) {
  TestEngine engine;
  engine.Load("{a: {children: {hidden: {Probe: ~, tag: BG, active: false}}}, shown: {Probe: ~, tag: BG}}");
  EXPECT_EQ(Service<World>().Find<Probe>()->node->name, "shown");
  EXPECT_THAT(Service<World>().FindByTag("BG"), ElementsAre(&engine.Find("shown")));
  EXPECT_EQ(engine.Find("a").FindInChildren<Probe>()->node->name, "hidden");
}

struct ScenesTest : testing::Test {
  /// Takes four frames over each scene.
  struct SlowPreparer : ScenePreparer {
    void Begin(Node& /*scene*/) override { done = 0; }
    float Continue() override { return done += 0.25F; }
    float done = 0;
  };

  ScenesTest() {
    // Comes before the first load, so that Hall is prepared by it too.
    engine.Provide<ScenePreparer>(preparer);
    scenes.Load(0);
    engine.Step();
    scenes.activeSceneChanged.Subscribe(&observer, [] { Journal::Note("changed"); });
    Journal::Take();
  }

  // Declared before the engine, so that it outlives the engine that uses it.
  SlowPreparer preparer;
  TestEngine engine{{{"scenes/index.yaml", "[Hall, Attic]"},
                     {"scenes/Hall.yaml", "hall: {Probe: ~, children: {manager: {Probe: ~}}}"},
                     {"scenes/Attic.yaml", "attic: {Probe: ~}"}}};
  Scenes& scenes = Service<Scenes>();
  Trackable observer;
};

TEST_F(ScenesTest, ALoadWaitsForTheNextFrameAndSparesKeptNodes) {
  Service<World>().KeepAcrossLoads(engine.Find("manager"));
  scenes.Load("Attic");
  EXPECT_EQ(scenes.ActiveName(), "Hall");
  engine.Step();
  // The manager is a child of the hall but is neither switched off nor destroyed with it.
  // Observers hear of the change once the new nodes are active, but before their first frame.
  EXPECT_EQ(Journal::Take(), "hall off, hall destroy, attic create, attic on, changed, attic first");
  EXPECT_EQ(scenes.ActiveIndex(), 1);
  EXPECT_TRUE(engine.Find("manager").IsActive());
}

TEST_F(ScenesTest, AnAsynchronousLoadReportsRisingProgressWhileTheOldScenePlays) {
  const auto load = scenes.LoadAsync(1);
  std::vector<float> progress;
  // The limit of 20 keeps a load that never finishes from hanging the test.
  while (load->progress < 1 && progress.size() < 20) {
    engine.Step();
    progress.push_back(load->progress);
  }
  // Four frames of preparing and one more to reach 1. Even then the old scene is untouched; the
  // change comes with the step after.
  EXPECT_EQ(progress.size(), 5);
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_EQ(Journal::Take(), "");
  engine.Step();
  EXPECT_EQ(scenes.ActiveName(), "Attic");
}

TEST_F(ScenesTest, TheLatestRequestWinsAndTheAbandonedSceneNeverRuns) {
  scenes.LoadAsync(1);
  // Leaves Attic half prepared. The ten steps below would be enough to finish it, had the request
  // not been dropped.
  engine.Step(2);
  // Hall is already active, but asking for it again builds it anew.
  scenes.Load(0);
  engine.Step(10);
  EXPECT_EQ(scenes.ActiveName(), "Hall");
  EXPECT_THAT(Journal::Take(), testing::AllOf(testing::HasSubstr("hall create"), Not(testing::HasSubstr("attic"))));
}

TEST_F(ScenesTest, UnknownScenesAreFaults) {
  // The fault comes from the call itself, without waiting for a frame.
  EXPECT_THAT(ContentErrorOf([&] { scenes.Load("Atic"); }), testing::HasSubstr("did you mean 'Attic'?"));
  EXPECT_THAT(ContentErrorOf([&] { scenes.Load(9999); }), testing::HasSubstr("no scene has the build index 9999"));
}

}  // namespace
}  // namespace penny
