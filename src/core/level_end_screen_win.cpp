// A won level: its bookkeeping, the rewards of a first win, and the buttons that follow them.

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/game_manager.h"
#include "core/level/animation_names.h"
#include "core/level/sub_level.h"
#include "core/level_end_screen.h"
#include "core/rate_screen.h"
#include "core/ui_motion.h"
#include "meta/exclusive_reward.h"
#include "meta/exclusive_unlock_screen.h"
#include "meta/item_unlock_screen.h"
#include "meta/skin_unlock_screen.h"
#include "platform/device/device.h"
#include "platform/render/particles.h"
#include "platform/render/text.h"
#include "platform/skeleton/skeleton.h"
#include "platform/store/prefs.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/ads_manager.h"
#include "services/analytics_extension.h"

namespace penny {
namespace {

constexpr int kLevelReward = 50;
constexpr int kStoryReward = 250;
constexpr int kVideoBonus = 200;
constexpr int kFullBar = 100;

/// Past the last level, "LevelProgress" goes on counting wins for the analytics.
void CountTowardsAllLevels() {
  // Success calls this before RecordWin, so the sum is the level that a first win is about to
  // unlock. With a MaxLevelCount of 100 the last level is 99: winning 98 gives 99 and resets the
  // flag, while winning 99 gives 100, stores it as "LevelProgress" and logs the completion. Wins
  // after that add 1 each.
  const int nextLevel = GameManager::MaxUnlockedLevel() + 1;
  if (nextLevel < GameManager::Instance->MaxLevelCount) {
    Prefs::SetInt("AllLevelsComplete", 0);
  } else if (Prefs::HasKey("LevelProgress")) {
    Prefs::SetInt("LevelProgress", GameManager::LevelProgress() + 1);
  } else {
    Prefs::SetInt("LevelProgress", nextLevel);
    Prefs::SetInt("AllLevelsComplete", 1);
    AnalyticsExtension::LogAllLevelsComplete();
  }
}

bool IsFirstWin(const SubLevel& level) {
  // A regular level is a first win only while it is the highest unlocked one, so the answer turns
  // to false as soon as RecordWin has raised the maximum. A premium scene started outside its
  // story has no record to check and never counts as a first win.
  if (!level.isVipLevel) return GameManager::CurrentLevel() == GameManager::MaxUnlockedLevel();
  const VIPLevel* story = GameManager::Instance->currentVIPLevel;
  return story != nullptr && !story->CurrentSceneCompleted();
}

void RecordWin(const SubLevel& level) {
  if (!IsFirstWin(level)) return;
  if (level.isVipLevel) {
    // The story cannot be null here: IsFirstWin has already returned false for a premium scene
    // without one.
    GameManager::Instance->currentVIPLevel->SetCurrentSceneCompleted(true);
  } else {
    GameManager::SetMaxUnlockedLevel(GameManager::MaxUnlockedLevel() + 1);
  }
}

bool IsItemOfferDue() {
  const int level = GameManager::CurrentLevel();
  // Due at levels 3, 5, 7 and so on, as long as at least one item is still locked.
  return level >= 3 && level % 2 == 1 &&
         !std::ranges::all_of(*GameManager::Instance->unlockableContent, &UnlockableContentItem::IsAlreadyUnlocked);
}

// A skin is owned once its id exists as a key in the preferences, whatever the value. An empty
// list counts as fully owned.
bool IsAnySkinUnowned() { return !std::ranges::all_of(*GameManager::Instance->unlockableSkins, Prefs::HasKey); }

void PassToNextSkin() { GameManager::SetLastDisplayedSkinID(GameManager::LastDisplayedSkinID() + 1); }

Until Closed(NodeArg screen) {
  // True at once for a screen that was not opened, so callers can wait on it without knowing
  // whether the reward was due.
  return {[screen = Handle<Node>(&*screen)] { return !screen->IsActive(); }};
}

}  // namespace

void LevelEndScreen::Success(int subLevel) {
  won.Raise();
  currentSubLevel = subLevel;
  MayShowInterstitial(AdMoment::Opening);
  Haptics::Play(HapticPattern::LightImpact);
  CountTowardsAllLevels();
  AudioManager::instance->PlayClip(Clips::LevelSuccess);

  imgEnd->sprite = spriteSuccess;
  imgCharacterEnd->sprite = characterSuccess;
  // All four start hidden. DisplayRewarded brings back three of them one step at a time, and the
  // retry button stays away after a win.
  for (Node* button : {btnRewarded->node, btnReplay->node, btnRetry->node, btnNext->node}) button->SetActive(false);
  Show();
  if (GameManager::CurrentLevel() == 1 && Prefs::GetInt("Rated") == 0)
    GameManager::Instance->globalUI->rateScreen->Show();
  DressInCurrentSkin(*levelEndCharacter);
  levelEndCharacter->Play(AnimationNames::MAIN_VICTORY, true);

  // In this order: the rewards go by whether the win is recorded yet.
  Start(&LevelEndScreen::DisplayLevelRewards);
  RecordWin(*GameManager::CurrentLevelObject());
}

Sequence LevelEndScreen::DisplayLevelRewards() {
  GlobalUI& screens = *GameManager::Instance->globalUI;
  const SubLevel& level = *GameManager::CurrentLevelObject();
  AudioManager::instance->PlayClip(Clips::FireworkWhistle);
  confetti->Play();
  ShowSkinProgress(GameManager::NextSkinProgress());
  skinProgressArea->SetActive(IsAnySkinUnowned());

  // This must be asked before the first wait. Success records the win right after starting this
  // sequence, and from then on the answer would be false. A replayed level skips to the video
  // offer.
  if (IsFirstWin(level)) {
    // The analytics count levels from 0, so level 1 is logged as 0.
    AnalyticsExtension::LogLevelAchieved(GameManager::CurrentLevel() - 1);
    GameManager::AddCoins(level.isEndOfVipStory ? kStoryReward : kLevelReward);
    if (level.hasExclusiveReward) screens.exclusiveUnlockScreen->ShowExclusive(level.node->Get<ExclusiveReward>());
    co_await Closed(screens.exclusiveUnlockScreen);

    if (IsItemOfferDue()) screens.itemUnlockScreen->node->SetActive(true);
    co_await Closed(screens.itemUnlockScreen);

    // Asked again, since an offer may just have given the last skin.
    if (IsAnySkinUnowned()) co_await AdvanceSkinProgress();
    // The screens above may have changed the current skin, so the character is dressed once more.
    DressInCurrentSkin(*levelEndCharacter);
  }
  co_await DisplayRewarded();
}

Sequence LevelEndScreen::AdvanceSkinProgress() {
  const GameManager& game = *GameManager::Instance;
  while (Prefs::HasKey(game.unlockableSkins[GameManager::LastDisplayedSkinID()])) PassToNextSkin();

  // With a stored 90 and an increase of 25 the sum is 115: the bar stops at 100%, the skin screen
  // opens and 0 is stored, so the surplus 15 is not carried over. A sum of 75 is simply stored.
  const int progress = GameManager::NextSkinProgress() + GameManager::Tuning().next_skin_progress_increase;
  const auto show = [this](int percent) { ShowSkinProgress(percent); };
  tween::Value(nextSkinProgress, &GameManager::NextSkinProgress, show, progress, 1s).Linear();
  co_await 1s;

  GameManager::SetNextSkinProgress(progress < kFullBar ? progress : 0);
  if (progress >= kFullBar) {
    game.globalUI->skinUnlockScreen->node->SetActive(true);
    PassToNextSkin();
  }
  co_await Closed(game.globalUI->skinUnlockScreen);
}

void LevelEndScreen::ShowSkinProgress(int percent) {
  const int shown = std::clamp(percent, 0, kFullBar);
  nextSkinProgress->fillAmount = static_cast<float>(shown) / kFullBar;
  nextSkinProgressAmount->text = std::to_string(shown) + "%";
}

Sequence LevelEndScreen::DisplayRewarded() {
  AdsManager::instance->ShowMrec();
  // Add4xRewardedCoins leaves the button disabled, which would otherwise last into the next win.
  btnRewarded->interactable = true;
  PopIn(btnRewarded);
  co_await 0.4s;

  Pulse(btnRewarded);
  co_await 2s;

  // Next and replay come 2.4 seconds after the video button, which has the panel to itself until
  // then.
  PopIn(btnNext);
  PopIn(btnReplay);
}

void LevelEndScreen::Add4xRewardedCoins() {
  btnRewarded->interactable = false;
  // A flat bonus, the same whether the win paid 50, 250 or nothing.
  GameManager::AddCoins(kVideoBonus);
}

// Serves the replay button and also the restart after a loss, which arrives through OnClickRetry.
void LevelEndScreen::OnClickReplay() {
  MayShowInterstitial(AdMoment::Leaving);
  Hide();
  GameManager::Instance->RestartLoadedLevel();
}

}  // namespace penny
