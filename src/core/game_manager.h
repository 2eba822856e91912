#pragma once

#include <string>
#include <vector>

#include "core/global_ui.h"
#include "core/tuning.h"
#include "meta/unlockable_content_item.h"
#include "meta/vip_level.h"
#include "platform/scene/field.h"

namespace penny {

class SubLevel;

/// An entry of the level order. Content names the scene; its number is its build index less one.
struct LevelScene {
  int number = 0;
};
void Decode(const Data& data, LevelScene& scene, Node& scope);

/// The state of the game that outlives a scene: progress, content lists and tuning. It starts the game up and loads
/// the levels. The lobby's first copy lasts for the whole run.
class GameManager final : public Component {
 public:
  GameManager();

  // NOLINTBEGIN(readability-identifier-naming)
  static inline Handle<GameManager> Instance;
  /// With true when the balance grew.
  static inline Event<bool> coinsChanged;

  Ref<GlobalUI> globalUI{this, "globalUI"};
  /// One more than the last level's number. Left out, it follows from the level order.
  Field<int> MaxLevelCount{this, "MaxLevelCount", 0};
  // NOLINTEND(readability-identifier-naming)
  Field<std::vector<VIPLevel>> vipLevels{this, "vipLevels", {}};
  /// The story of `vipLevels` that is being offered or played, if any.
  VIPLevel* currentVIPLevel = nullptr;
  Field<std::vector<std::string>> unlockableSkins{this, "unlockableSkins", {}};
  Field<std::vector<UnlockableContentItem>> unlockableContent{this, "unlockableContent", {}};
  /// The scenes of levels 1, 2, 3...
  Field<std::vector<LevelScene>> levelOrder{this, "levelOrder"};
  /// Played instead while `ab_levelfunnel` is set. Left out, it is the same order.
  Field<std::vector<LevelScene>> levelOrderTest{this, "levelOrderTest", {}};

  static TuningValues& Tuning() { return Service<TuningValues>(); }

  // Progress. All but the current level is stored as it is set.

  /// The highest unlocked level until one is loaded.
  static int CurrentLevel();
  static void SetCurrentLevel(int level);
  static int MaxUnlockedLevel();
  static void SetMaxUnlockedLevel(int level);
  static bool AllLevelsComplete();
  static int LevelProgress();
  static int Coins();
  static void SetCoins(int coins);
  /// A negative amount spends.
  static void AddCoins(int amount) { SetCoins(Coins() + amount); }
  /// In percent.
  static int NextSkinProgress();
  static void SetNextSkinProgress(int percent);
  /// The index in `unlockableSkins` of the next skin to offer; anything outside the list counts as 0.
  static int LastDisplayedSkinID();
  static void SetLastDisplayedSkinID(int index);
  static int SessionCount();
  static void SetSessionCount(int count);

  /// Long enough has passed since the last interstitial and the last video's reward.
  static bool IsInterstitialAvailable();
  /// Null in the lobby.
  static SubLevel* CurrentLevelObject();
  bool AnyVipAvailable() const;

  // Loading, always behind the loading cover

  /// Past the last level, a random one is played.
  void LoadLevel(int level);
  void LoadCurrentLevel();
  void LoadLastLevel();
  void RestartLoadedLevel();
  void LoadVIPLevel(const std::string& vipLevelName);
  void LoadLobby();
  /// The scene number of the level with the number `index`.
  int GetLevelFromIndex(int index) const;

  void Success(int subLevel);
  void Fail(int subLevel);

 private:
  void OnLoad(const Data& values) override;
  void OnCreate() override;
  void OnFirstFrame() override;
  /// After the lobby's, which puts up an ad that a first launch must take down again on its way to level 1.
  int FirstFrameOrder() const override { return 1; }

  void StartSdks();
};

}  // namespace penny
