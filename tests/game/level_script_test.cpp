/*
 * Checks how a SubLevel starts its scenes, replays one after a continue and closes a level. Small
 * levels built on Scripted write each scene start to a shared static log, and the last test adds
 * the level's ends to the same log, so one list shows what happened and in which order. The levels
 * are registered as components and loaded from YAML scenes in a temporary folder. Launch clears
 * the log before the scene loads, since the first scene writes to it on starting.
 */
#include "core/level/level_display.h"
#include "core/level/sub_level.h"
#include "core/level_end_screen.h"
#include "harness/harness.h"
#include "platform/scene/registry.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace penny {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

/// Scenes that say when they start. One starts as a sequence, one as a plain method.
class Scripted : public SubLevel {
 public:
  /// The scenes as they start, and the ends of the level.
  static inline std::vector<std::string> log;

  using SubLevel::MarkWrong;
  using SubLevel::RightThenNextScene;
  using SubLevel::RightThenSuccess;
  using SubLevel::WrongThenContinue;
  using SubLevel::WrongThenFail;
  /// An offer on the bar, and then one of the usual closes.
  void CloseWith(Sequence (SubLevel::*close)(Seconds), Seconds pause) {
    // The offer comes first so that the close has a bar to put away.
    Offer({ForVideo(Art::Named("ui/icons#home"))});
    Start(close, pause);
  }

 protected:
  // The co_return makes this a coroutine, which a Sequence needs even with nothing to wait for.
  // Two is a plain method, so NameScenes is tried with both kinds.
  Sequence One() {
    log.emplace_back("scene 1");
    co_return;
  }
  void Two() { log.emplace_back("scene 2"); }
  Sequence Three() {
    log.emplace_back("scene 3");
    co_return;
  }
};

class OneScene final : public Scripted {
 public:
  // One is protected in Scripted, so its address has to be taken through the derived class;
  // &Scripted::One would not compile here.
  OneScene() { NameScenes(&OneScene::One); }
};
class TwoScenes final : public Scripted {
 public:
  TwoScenes() { NameScenes(&TwoScenes::One, &TwoScenes::Two); }
};
class ThreeScenes final : public Scripted {
 public:
  ThreeScenes() { NameScenes(&ThreeScenes::One, &ThreeScenes::Two, &ThreeScenes::Three); }
};

REGISTER_COMPONENT(OneScene);
REGISTER_COMPONENT(TwoScenes);
REGISTER_COMPONENT(ThreeScenes);

// Built on the first call and kept until the program ends, so the games of different tests can
// share the one folder.
const TempFolder& Levels() {
  static const TempFolder folder({
      {"scenes/OneScene.yaml", "level: {OneScene: ~}\nwall: {tag: BG, Sprite: ui/icons#home}"},
      {"scenes/TwoScenes.yaml", "level: {TwoScenes: {subLevelCount: 2}}\nwall: {tag: BG, Sprite: ui/icons#home}"},
      {"scenes/ThreeScenes.yaml", "level: {ThreeScenes: {subLevelCount: 3}}\nwall: {tag: BG, Sprite: ui/icons#home}"},
  });
  return folder;
}

Scripted& Launch(Harness& game, const std::string& scene) {
  Scripted::log.clear();
  game.LaunchInto(scene);
  return Harness::Get<Scripted>("level");
}

TEST(LevelScenes, TheFirstFrameStartsSceneOneAndAPaidContinueTheSceneThatWasLost) {
  const struct {
    const char* scene;
    int lost;
    const char* replayed;
  } cases[] = {
      {"ThreeScenes", 1, "scene 2"},
      {"ThreeScenes", 2, "scene 3"},
      {"TwoScenes", 1, "scene 2"},
      // A level that counted on past its last scene still plays that scene again.
      {"TwoScenes", 2, "scene 2"},
      // Nothing to play again: a wrong pick in the only scene restarts the level.
      {"OneScene", 1, nullptr},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.scene) + ", scene " + std::to_string(test.lost));
    Harness game({.fixtures = {Levels().Path()}});
    Scripted& level = Launch(game, test.scene);
    EXPECT_THAT(Scripted::log, ElementsAre("scene 1"));

    // Puts the level in the lost scene by hand instead of playing up to it. The index counts from
    // 0, so 1 stands for "scene 2" and for bar2.
    level.currentSublevel = test.lost;
    Scripted::MarkWrong(test.lost);
    level.Previous();
    if (test.replayed == nullptr) {
      // With a single scene, Previous must not start it again on the spot, so the log still holds
      // just the first start.
      EXPECT_THAT(Scripted::log, ElementsAre("scene 1"));
      continue;
    }
    EXPECT_THAT(Scripted::log, ElementsAre("scene 1", test.replayed));
    EXPECT_FALSE(Harness::IsShown("bar" + std::to_string(test.lost + 1) + "/mark"));
  }
}

TEST(LevelScenes, ALevelHasOneToThreeScenes) {
  // The nearest values outside the range on either side; the error must name the file, the line,
  // the limits and the value given.
  for (const std::string count : {"0", "4"}) {
    TestEngine engine;
    EXPECT_THAT(ContentErrorOf([&] { engine.Load("level: {ThreeScenes: {subLevelCount: " + count + "}}"); }),
                HasSubstr("test.yaml:1: 'subLevelCount' must be from 1 to 3, not " + count));
  }
}

TEST(LevelScenes, TheUsualClosesMarkAndPutTheBarAwayAtOnceAndEndAfterThePause) {
  const struct {
    // A pointer to a member that Scripted only republishes with `using` keeps the type of its
    // base, so &Scripted::WrongThenFail fits this field.
    Sequence (SubLevel::*close)(Seconds);
    int scene;
    bool isRight;
    const char* end;
  } cases[] = {
      {&Scripted::RightThenNextScene, 0, true, "scene 2"},
      {&Scripted::RightThenSuccess, 2, true, "won"},
      {&Scripted::WrongThenFail, 2, false, "lost"},
      {&Scripted::WrongThenContinue, 2, false, "continue offered"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.end);
    Harness game({.fixtures = {Levels().Path()}});
    Scripted& level = Launch(game, "ThreeScenes");
    level.currentSublevel = test.scene;
    Trackable listener;
    std::vector<std::pair<int, bool>> marks;
    // The signals are static, so they can be subscribed to without a display or end screen in
    // hand. The scene start is already past by now and is in the log.
    LevelDisplay::markSet.Subscribe(&listener, [&](int scene, bool isWin) { marks.emplace_back(scene, isWin); });
    LevelEndScreen::won.Subscribe(&listener, [] { Scripted::log.emplace_back("won"); });
    LevelEndScreen::lost.Subscribe(&listener, [] { Scripted::log.emplace_back("lost"); });
    LevelEndScreen::continueOffered.Subscribe(&listener, [] { Scripted::log.emplace_back("continue offered"); });

    level.CloseWith(test.close, 0.5s);
    // No time has run since CloseWith, so the mark and the hidden buttons must come from the
    // close's first step, ahead of its pause.
    EXPECT_THAT(marks, ElementsAre(Pair(test.scene, test.isRight)));
    EXPECT_FALSE(Harness::IsShown("selectableButtons"));
    // The pause is 0.5 seconds: at 0.45 nothing has ended yet, and by 0.55 the end has come,
    // exactly once.
    game.Run(0.45s);
    EXPECT_THAT(Scripted::log, ElementsAre("scene 1"));
    game.Run(0.1s);
    EXPECT_THAT(Scripted::log, ElementsAre("scene 1", test.end));
  }
}

}  // namespace
}  // namespace penny
