/*
 * Keeps the player's progress in the preference store and answers questions about it, with no copy
 * held in the game manager. Getters read the store at every call, so a value set here is seen by
 * the next read. The exception is the level in play, which lives in a service and starts at 0 with
 * each launch.
 */
#include <algorithm>
#include <charconv>

#include "core/game_manager.h"
#include "core/level/sub_level.h"
#include "platform/device/clock.h"
#include "platform/scene/world.h"
#include "platform/store/prefs.h"

namespace penny {
namespace {

/// The level of this launch; 0 until one is loaded.
struct LevelInPlay {
  int number = 0;
};

/// An absent or unreadable stamp counts as never.
bool HasElapsed(int seconds, const std::string& stampKey) {
  const std::string stamp = Prefs::GetString(stampKey, "0");
  const char* end = stamp.data() + stamp.size();
  int64_t ticks = 0;
  const auto [rest, error] = std::from_chars(stamp.data(), end, ticks);
  // The whole text must be one number that is not negative: "12x" stops before the end and so
  // counts as never.
  if (error != std::errc() || rest != end || ticks < 0) return true;
  return Service<Clock>().Ticks() - ticks >= seconds * Clock::kTicksPerSecond;
}

int WithinSkinList(int index) {
  // Used on reading as well as writing, since the list may be shorter than when the index was
  // stored. With 5 skins, 4 stays 4 and 5 becomes 0.
  return index >= 0 && index < std::ssize(*GameManager::Instance->unlockableSkins) ? index : 0;
}

}  // namespace

int GameManager::CurrentLevel() {
  const int level = Service<LevelInPlay>().number;
  return level != 0 ? level : MaxUnlockedLevel();
}

void GameManager::SetCurrentLevel(int level) {
  Service<LevelInPlay>().number = level;
  // Replaying an earlier level leaves the stored value alone: with 7 unlocked, level 7 stores 6
  // and level 3 stores nothing.
  if (level >= MaxUnlockedLevel()) Prefs::SetInt("Level", level - 1);
}

int GameManager::MaxUnlockedLevel() { return std::max(1, Prefs::GetInt("MaxUnlockedLevel")); }
void GameManager::SetMaxUnlockedLevel(int level) { Prefs::SetInt("MaxUnlockedLevel", level); }

bool GameManager::AllLevelsComplete() { return Prefs::GetInt("AllLevelsComplete") == 1; }
int GameManager::LevelProgress() { return Prefs::GetInt("LevelProgress"); }

int GameManager::Coins() { return Prefs::GetInt("Coins"); }

void GameManager::SetCoins(int coins) {
  // Compared before the write, after which the old balance is gone. An unchanged balance raises
  // the event with false.
  const bool grew = coins > Coins();
  Prefs::SetInt("Coins", coins);
  coinsChanged.Raise(grew);
}

int GameManager::NextSkinProgress() { return Prefs::GetInt("NextSkinProgress"); }
void GameManager::SetNextSkinProgress(int percent) { Prefs::SetInt("NextSkinProgress", percent); }

int GameManager::LastDisplayedSkinID() { return WithinSkinList(Prefs::GetInt("LastDisplayedSkinID")); }
void GameManager::SetLastDisplayedSkinID(int index) { Prefs::SetInt("LastDisplayedSkinID", WithinSkinList(index)); }

int GameManager::SessionCount() { return Prefs::GetInt("SessionCount"); }
void GameManager::SetSessionCount(int count) { Prefs::SetInt("SessionCount", count); }

bool GameManager::IsInterstitialAvailable() {
  return HasElapsed(Tuning().interstitial_timer, "LastInterstitialSeconds") &&
         HasElapsed(Tuning().rv_inter_delay, "LastRewardedSeconds");
}

SubLevel* GameManager::CurrentLevelObject() { return Service<World>().Find<SubLevel>(); }

}  // namespace penny
