#include "core/global_ui.h"

#include "core/consts.h"
#include "core/game_manager.h"
#include "core/level/level_display.h"
#include "core/level/selectable_buttons.h"
#include "core/level_end_screen.h"
#include "core/rate_screen.h"
#include "core/toast.h"
#include "core/ui_motion.h"
#include "meta/exclusive_unlock_screen.h"
#include "meta/item_unlock_screen.h"
#include "meta/lucky_find_screen.h"
#include "meta/out_of_coins_screen.h"
#include "meta/skin_unlock_screen.h"
#include "meta/vip_level_screen.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/canvas.h"
#include "platform/scene/registry.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "services/ads_manager.h"
#include "services/consent_settings.h"

namespace penny {

GlobalUI::GlobalUI() = default;
GlobalUI::~GlobalUI() = default;

void GlobalUI::OnFirstFrame() {
  Service<Scenes>().activeSceneChanged.Subscribe(this, Call(&GlobalUI::HideLoadingScreen));
}

void GlobalUI::ShowLoadingScreen(int sceneIndex) {
  AdsManager::instance->HideMrec();
  AdsManager::instance->HideBanner();
  FadeCover(1).OnComplete([sceneIndex] { Service<Scenes>().Load(sceneIndex + 1); });
}

void GlobalUI::ShowLoadingScreen(const std::string& sceneName) {
  FadeCover(1).OnComplete([sceneName] { Service<Scenes>().Load(sceneName); });
}

void GlobalUI::HideLoadingScreen() {
  AdsManager::instance->ShowBanner();
  levelDisplay->Hide();
  // Whatever the last level left on offer would call into a scene that is gone.
  selectableButtons->Hide();
  HideSkip();
  FadeCover(0);
}

Tween& GlobalUI::FadeCover(float alpha) {
  tween::Kill(loadingScreen);
  // On the wall clock, since a screen that opens during the fade may all but stop the game's.
  return tween::Fade(loadingScreen, alpha, Consts::LOADING_ANIM_TIME).InRealTime();
}

void GlobalUI::ShowSkip(Callback callBack) {
  tapToSkip->clicked.Replace(this, std::move(callBack));
  tapToSkip->node->SetActive(true);
  Pulse(tapToSkip);
}

void GlobalUI::HideSkip() { tapToSkip->node->SetActive(false); }

void GlobalUI::ShowVIPLevelScreen(int levelID) {
  GameManager& game = *GameManager::Instance;
  if (levelID < 0 || levelID >= std::ssize(*game.vipLevels)) {
    // A teaser may lead to a story that a later update brings. It has taken the level-end screen away, so the player
    // is sent on to the next level.
    Log::Warning("there is no premium story {} yet", levelID);
    return game.LoadCurrentLevel();
  }
  game.currentVIPLevel = &game.vipLevels->at(levelID);
  vipLevelScreen->Load(*game.currentVIPLevel);
}

void GlobalUI::ShowVIPLevelScreen() {
  const std::vector<VIPLevel>& stories = GameManager::Instance->vipLevels;
  std::vector<int> unfinished;
  for (int i = 0; i < std::ssize(stories); ++i) {
    if (!stories[i].IsDone()) unfinished.push_back(i);
  }
  ShowVIPLevelScreen(unfinished.at(Random::Range(0, static_cast<int>(unfinished.size()))));
}

REGISTER_COMPONENT(GlobalUI);

}  // namespace penny
