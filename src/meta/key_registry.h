#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/content/data.h"

namespace penny {

/// Preference keys are glued together from ids in the content, so two things can end up with the same one: scene 2 of
/// story 1, and story 12. Everything with such a key enters it here as it loads, and a clash fails the load.
class KeyRegistry {
 public:
  enum class Kind { Progress, Story, Skin, Item, LuckyItem };

  KeyRegistry();

  /// `key` is `name`'s alone. Loading the same content again is no clash.
  void Own(const std::string& key, Kind kind, const std::string& name, const Data& place);
  /// `name` gives the player the thing that owns `key`, which must be of this `kind`.
  void Grant(const std::string& key, Kind kind, const std::string& name, const Data& place);

 private:
  struct User {
    Kind kind;
    std::string description;
    bool owns;
  };

  void Enter(const std::string& key, const User& user, const Data& place);

  std::map<std::string, std::vector<User>> users_;
};

}  // namespace penny
