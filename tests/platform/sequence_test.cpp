/*
 * Runs coroutines on a component inside a test engine and compares the order of the words they
 * note with the expected order. The tests start sequences of a Script by member pointer, step the
 * engine's clock and take the words from the Journal. Taking them also empties it, so a later
 * check sees only what is new.
 */
#include "platform/scene/world.h"
#include "probe.h"

namespace penny {
namespace {

struct Script final : Component {
  using Component::After;
  using Component::Start;
  using Component::Stop;

  // Both parameters are taken by value, so the coroutine frame holds its own copies; a reference
  // to a caller's temporary would dangle after the wait.
  Sequence Say(std::string words, Wait wait) {
    co_await std::move(wait);
    Journal::Note(words);
  }
  Sequence Converse() {
    Journal::Note("hello");
    co_await Say("well", 1s);
    co_await Say("so", 1s);
    Journal::Note("bye");
  }
  Sequence Interrupted(Callback interruption) {
    co_await NextFrame{};
    interruption();
    Journal::Note("same step");
    co_await NextFrame{};
    Journal::Note("next step");
  }
  Sequence Repeat() {
    co_await 0.1s;
    ++repeats;
    Start(&Script::Repeat);
  }

  int repeats = 0;
};

struct SequenceTest : testing::Test {
  static Script& NewScript() { return Service<World>().Root().AddChild("script").Add<Script>(); }

  TestEngine engine;
  // Must stay below engine: members are built in declaration order, and NewScript needs the World
  // service.
  Script& script = NewScript();
};

TEST_F(SequenceTest, TheFirstStepRunsAtOnceAndNestedSequencesCostNoFrame) {
  script.Start(&Script::Converse);
  EXPECT_EQ(Journal::Take(), "hello");
  // The second wait of 1s ends on the 120th step, so 119 steps reach only the first.
  engine.Step(119);
  EXPECT_EQ(Journal::Take(), "well");
  engine.Step();
  EXPECT_EQ(Journal::Take(), "so, bye");
}

TEST_F(SequenceTest, WaitsThatRunOutTogetherResumeInTheOrderTheyBegan) {
  script.Start(&Script::Converse);
  engine.Run(0.5s);
  script.Start(&Script::Say, "long", 1.5s);
  // At 60 steps a second, 1.49s and 1.5s both run out on the 90th step from here, the same one
  // that ends the wait for "so", begun half a second later.
  script.Start(&Script::Say, "shorter", 1.49s);
  engine.Run(1.5s);
  EXPECT_EQ(Journal::Take(), "hello, well, long, shorter, so, bye");
}

TEST_F(SequenceTest, OnlyGameTimeFollowsTheScaleAndAStallCountsAsOneSlowFrame) {
  bool ready = false;
  script.Start(&Script::Say, "game", 1s);
  script.Start(&Script::Say, "real", RealTime{1s});
  script.Start(&Script::Say, "until", Until{[&ready] { return ready; }});
  // One step of 30 seconds ends neither wait of 1s, so the time that a single step adds is capped.
  engine.Step(1, 30);
  EXPECT_EQ(Journal::Take(), "");
  Time::SetScale(0);
  engine.Run(2s);
  EXPECT_EQ(Journal::Take(), "real");
  ready = true;
  Time::SetScale(2);
  engine.Run(0.5s);
  EXPECT_EQ(Journal::Take(), "until, game");
}

TEST_F(SequenceTest, StoppingARoutineStopsAllItsRunsAndNoOthers) {
  script.Start(&Script::Say, "one", 1s);
  script.Start(&Script::Say, "two", 1s);
  script.After(1s, [] { Journal::Note("delayed"); });
  NewScript().Start(&Script::Say, "neighbour", 1s);
  script.Stop(&Script::Say);
  engine.Run(2s);
  EXPECT_EQ(Journal::Take(), "delayed, neighbour");
}

TEST_F(SequenceTest, OneThatIsEndedFromInsideFinishesItsStep) {
  const std::function<void(Script&)> endings[] = {
      [](Script& self) { self.Stop(&Script::Interrupted); },
      [](Script& self) { self.node->SetActive(false); },
      [](Script& self) { self.node->Destroy(); },
  };
  for (const auto& end : endings) {
    Script& self = NewScript();
    self.Start(&Script::Interrupted, [&] { end(self); });
    // A run that was still alive would note "next step" on the second of these steps.
    engine.Step(3);
    EXPECT_EQ(Journal::Take(), "same step");
  }
}

TEST_F(SequenceTest, DeactivationEndsRunsForGoodAndStartsNone) {
  script.Start(&Script::Say, "before", 1s);
  script.node->SetActive(false);
  // Converse notes "hello" before its first wait, so an empty journal shows that it never began.
  script.Start(&Script::Converse);
  script.node->SetActive(true);
  engine.Run(3s);
  EXPECT_EQ(Journal::Take(), "");
}

TEST_F(SequenceTest, OneThatRestartsItselfGrowsNothingAndGoesWithItsScene) {
  script.Start(&Script::Repeat);
  engine.Run(100s);
  EXPECT_EQ(script.repeats, 1000);
  EXPECT_EQ(Service<Scheduler>().RunCount(), 1);

  script.Start(&Script::Converse);
  engine.Load("");
  engine.Step();
  EXPECT_EQ(Service<Scheduler>().RunCount(), 0);
}

}  // namespace
}  // namespace penny
