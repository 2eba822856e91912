/*
 * Keeps a list of users for each preference key and fails the load at the data's place when a new
 * user clashes with an earlier one. Own and Grant differ just in the owns flag; both go through
 * Enter.
 */
#include "meta/key_registry.h"

#include <fmt/core.h>

#include <algorithm>

namespace penny {

KeyRegistry::KeyRegistry() {
  // Skins and rewards are stored under their bare names, so they could even take a key that the code has.
  for (const char* key :
       {"Coins", "MaxUnlockedLevel", "Level", "AllLevelsComplete", "LevelProgress", "SessionCount", "NextSkinProgress",
        "LastDisplayedSkinID", "LastInterstitialSeconds", "LastRewardedSeconds", "Rated", "skin_current"}) {
    // Owned as Progress, so a skin named "Coins" clashes by its kind.
    users_[key].push_back({Kind::Progress, "the game's own progress", true});
  }
}

void KeyRegistry::Own(const std::string& key, Kind kind, const std::string& name, const Data& place) {
  Enter(key, {kind, fmt::format("{} ({})", name, place.Where()), true}, place);
}

void KeyRegistry::Grant(const std::string& key, Kind kind, const std::string& name, const Data& place) {
  Enter(key, {kind, fmt::format("{} ({})", name, place.Where()), false}, place);
}

void KeyRegistry::Enter(const std::string& key, const User& user, const Data& place) {
  std::vector<User>& users = users_[key];
  // The description includes the place, so content loaded again matches its first entry and is not
  // added twice.
  if (std::ranges::count(users, user.description, &User::description) > 0) return;
  for (const User& other : users) {
    // One kind may share a key unless both users own it: a skin tile and a skin reward pass, two
    // skin tiles clash.
    if (other.kind == user.kind && !(other.owns && user.owns)) continue;
    place.Fail(fmt::format("{} and {} would share the preference key '{}'", user.description, other.description, key));
  }
  users.push_back(user);
}

}  // namespace penny
