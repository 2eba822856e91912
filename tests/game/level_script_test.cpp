#include "core/level/level_display.h"
#include "core/level/sub_level.h"
#include "core/level_end_screen.h"
#include "harness/harness.h"
#include "platform/scene/registry.h"
#include "support/temp_folder.h"

namespace penny {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Pair;

/// Scenes that say when they start. One starts as a sequence, one as a plain method.
class Scripted : public SubLevel {
 public:
  static inline std::vector<int> started;

  using SubLevel::MarkWrong;
  using SubLevel::RightThenSuccess;
  using SubLevel::WrongThenContinue;
  using SubLevel::WrongThenFail;
  /// An offer on the bar, and then one of the usual closes.
  void CloseWith(Sequence (SubLevel::*close)(Seconds), Seconds pause) {
    Offer({ForVideo(Art::Named("ui/icons#home"))});
    Start(close, pause);
  }

 protected:
  Sequence One() {
    started.push_back(1);
    co_return;
  }
  void Two() { started.push_back(2); }
  Sequence Three() {
    started.push_back(3);
    co_return;
  }
};

class OneScene final : public Scripted {
 public:
  OneScene() { Scenes(&OneScene::One); }
};
class TwoScenes final : public Scripted {
 public:
  TwoScenes() { Scenes(&TwoScenes::One, &TwoScenes::Two); }
};
class ThreeScenes final : public Scripted {
 public:
  ThreeScenes() { Scenes(&ThreeScenes::One, &ThreeScenes::Two, &ThreeScenes::Three); }
};

REGISTER_COMPONENT(OneScene);
REGISTER_COMPONENT(TwoScenes);
REGISTER_COMPONENT(ThreeScenes);

const TempFolder& Levels() {
  static const TempFolder folder({
      {"scenes/OneScene.yaml", "level: {OneScene: ~}\nwall: {tag: BG, Sprite: ui/icons#home}"},
      {"scenes/TwoScenes.yaml", "level: {TwoScenes: {subLevelCount: 2}}\nwall: {tag: BG, Sprite: ui/icons#home}"},
      {"scenes/ThreeScenes.yaml", "level: {ThreeScenes: {subLevelCount: 3}}\nwall: {tag: BG, Sprite: ui/icons#home}"},
  });
  return folder;
}

Scripted& Launch(Harness& game, const std::string& scene) {
  Scripted::started.clear();
  game.LaunchInto(scene);
  return Harness::Get<Scripted>("level");
}

TEST(LevelScenes, TheFirstFrameStartsSceneOneAndAPaidContinueTheSceneThatWasLost) {
  const struct {
    const char* scene;
    int lost;
    std::vector<int> started;
  } cases[] = {
      {"ThreeScenes", 1, {1, 2}},
      {"ThreeScenes", 2, {1, 3}},
      {"TwoScenes", 1, {1, 2}},
      // A level that counted on past its last scene still plays that scene again.
      {"TwoScenes", 2, {1, 2}},
      // Nothing to play again: a wrong pick in the only scene restarts the level.
      {"OneScene", 1, {1}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.scene) + ", scene " + std::to_string(test.lost));
    Harness game({.fixtures = {Levels().Path()}});
    Scripted& level = Launch(game, test.scene);
    EXPECT_THAT(Scripted::started, ElementsAre(1));

    level.currentSublevel = test.lost;
    Scripted::MarkWrong(test.lost);
    level.Previous();
    EXPECT_THAT(Scripted::started, ElementsAreArray(test.started));
    if (test.started.size() > 1) EXPECT_FALSE(Harness::IsShown("bar" + std::to_string(test.lost + 1) + "/mark"));
  }
}

TEST(LevelScenes, TheUsualClosesMarkAndPutTheBarAwayAtOnceAndEndAfterThePause) {
  const struct {
    Sequence (SubLevel::*close)(Seconds);
    bool isRight;
    Event<>* end;
  } cases[] = {
      {&Scripted::RightThenSuccess, true, &LevelEndScreen::won},
      {&Scripted::WrongThenFail, false, &LevelEndScreen::lost},
      {&Scripted::WrongThenContinue, false, &LevelEndScreen::continueOffered},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    Harness game({.fixtures = {Levels().Path()}});
    Scripted& level = Launch(game, "TwoScenes");
    level.currentSublevel = 1;
    Trackable listener;
    std::vector<std::pair<int, bool>> marks;
    LevelDisplay::markSet.Subscribe(&listener, [&](int scene, bool isWin) { marks.emplace_back(scene, isWin); });
    bool ended = false;
    test.end->Subscribe(&listener, [&] { ended = true; });

    level.CloseWith(test.close, 0.5s);
    EXPECT_THAT(marks, ElementsAre(Pair(1, test.isRight)));
    EXPECT_FALSE(ended);
    EXPECT_FALSE(Harness::IsShown("selectableButtons"));
    game.Run(0.45s);
    EXPECT_FALSE(ended);
    game.Run(0.1s);
    EXPECT_TRUE(ended);
  }
}

}  // namespace
}  // namespace penny
