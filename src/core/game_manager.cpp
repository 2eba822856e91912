/*
 * Steers the player between scenes: it holds the level order, starts the ad and analytics
 * services, decides where a launch lands and sends its scene changes through the loading screen of
 * `globalUI`. Levels count from 1, and `GetLevelFromIndex` turns them into scene numbers. Loading
 * checks the level list, creation claims the single instance and starts the services, and the
 * first frame counts the session and picks the scene.
 */
#include "core/game_manager.h"

#include <algorithm>

#include "core/boot.h"
#include "core/level_end_screen.h"
#include "core/player_options.h"
#include "core/retention.h"
#include "meta/key_registry.h"
#include "platform/base/random.h"
#include "platform/scene/registry.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/analytics_switch.h"
#include "platform/sdk/sdk_keys.h"
#include "platform/store/prefs.h"
#include "services/ads_manager.h"
#include "services/analytics_extension.h"
#include "services/consent_settings.h"

namespace penny {

void Decode(const Data& data, LevelScene& scene, Node& /*scope*/) {
  const auto& scenes = Service<Scenes>();
  const auto buildIndex = scenes.IndexOf(data.Text());
  if (!buildIndex) data.Fail(UnknownName("scene", data.Text(), scenes.Names()));
  // The number is the build index less one, so the scene at build index 2 is number 1.
  scene.number = *buildIndex - 1;
}

GameManager::GameManager() { Expose("LoadLastLevel", &GameManager::LoadLastLevel); }

void GameManager::OnLoad(const Data& values) {
  const int listed = static_cast<int>(levelOrder->size());
  // One more than the last level: 30 listed scenes give 31, and levels 1 to 30.
  if (MaxLevelCount == 0) MaxLevelCount = listed + 1;
  if (MaxLevelCount < 2 || MaxLevelCount > listed + 1) {
    values["levelOrder"].Fail("there must be a first level, and a scene for each level below MaxLevelCount");
  }
  if (levelOrderTest->empty()) levelOrderTest = levelOrder;
  for (const Data& skin : values.Optional("unlockableSkins").OneOrMany()) {
    Service<KeyRegistry>().Grant(skin.Text(), KeyRegistry::Kind::Skin, "skin offer '" + skin.Text() + "'", skin);
  }
}

void GameManager::OnCreate() {
  // A second manager stops here, so the options are restored and the services started just once.
  if (!BecomeTheInstance(this, Instance)) return;
  PlayerOptions::Restore();
  StartSdks();
}

void GameManager::StartSdks() {
  auto& mediation = Service<AdMediation>();
  // Subscribed before `Initialize`, so that the event cannot be missed however soon it comes. The
  // ad formats wait for it.
  mediation.initialized.Subscribe(this, [this](AdSdkConfiguration configuration) {
    const bool mustAsk = configuration.consentDialogState == ConsentDialogState::Applies;
    if (mustAsk && Prefs::GetInt("show_consent_header", 1) == 1) globalUI->consentSettings->ShowPage(1);
    AdsManager::instance->InitializeBannerAds();
    AdsManager::instance->InitializeInterstitialAds();
    AdsManager::instance->InitializeRewardedAds();
  });
  mediation.SetSdkKey(Service<SdkKeys>().adSdkKey);
  mediation.Initialize();
  Service<AnalyticsSwitch>().SetCollectionEnabled(true);
}

void GameManager::OnFirstFrame() {
  // Read before the count goes up, or no launch would look like the first.
  const bool isFirstLaunch = SessionCount() <= 0;
  SetSessionCount(SessionCount() + 1);
  if (isFirstLaunch) {
    RecordFirstOpen();
  } else {
    CheckRetention();
  }
  if (!EnterBootScene() && isFirstLaunch) LoadLevel(1);
}

bool GameManager::AnyVipAvailable() const { return !std::ranges::all_of(*vipLevels, &VIPLevel::IsDone); }

void GameManager::LoadLevel(int level) {
  AdsManager::instance->HideMrec();
  SetCurrentLevel(level);
  // Past the last level the player gets a random one, and that becomes the current level, which
  // the lines below then use.
  if (CurrentLevel() >= MaxLevelCount) SetCurrentLevel(Random::Range(1, *MaxLevelCount));
  AnalyticsExtension::LogLevelStarted();
  globalUI->ShowLoadingScreen(GetLevelFromIndex(CurrentLevel()));
}

void GameManager::LoadCurrentLevel() { LoadLevel(CurrentLevel()); }

void GameManager::LoadLastLevel() { LoadLevel(CurrentLevel() - 1); }

// Goes by the scene on the screen, not the current level, so it restarts premium scenes too.
void GameManager::RestartLoadedLevel() { globalUI->ShowLoadingScreen(Service<Scenes>().ActiveIndex() - 1); }

void GameManager::LoadVIPLevel(const std::string& vipLevelName) {
  AdsManager::instance->HideMrec();
  globalUI->ShowLoadingScreen(vipLevelName);
}

void GameManager::LoadLobby() {
  AdsManager::instance->HideMrec();
  globalUI->ShowLoadingScreen("Lobby");
}

int GameManager::GetLevelFromIndex(int index) const {
  const auto& order = Tuning().ab_levelfunnel != 0 ? levelOrderTest : levelOrder;
  // Level 1 is the first entry, hence the minus one.
  return order[index - 1].number;
}

void GameManager::Success(int subLevel) { globalUI->levelEndScreen->Success(subLevel); }

void GameManager::Fail(int subLevel) { globalUI->levelEndScreen->Fail(subLevel); }

REGISTER_COMPONENT(GameManager);

}  // namespace penny
