/*
 * Brings the game up in a chosen scene by way of the lobby. `Boot` leaves the name in the
 * `BootScene` service, and `EnterBootScene` reads it once the game manager is there to load it as
 * a level or a premium scene.
 */
#include "core/boot.h"

#include <algorithm>

#include "core/game_manager.h"
#include "platform/scene/scenes.h"

namespace penny {
namespace {

constexpr const char* kLobby = "Lobby";

struct BootScene {
  std::string name;
};

bool EnterAsLevel(GameManager& game, const std::string& scene) {
  // Scene numbers are build indexes less one, as the game manager's `Decode` makes them: build
  // index 3 is looked for as 2.
  const int sceneNumber = Service<Scenes>().IndexOf(scene).value() - 1;
  for (int level = 1; level < game.MaxLevelCount; ++level) {
    if (game.GetLevelFromIndex(level) != sceneNumber) continue;
    game.LoadLevel(level);
    return true;
  }
  return false;
}

/// A scene that stands alone has none.
void SelectStoryOf(GameManager& game, const std::string& scene) {
  for (VIPLevel& story : *game.vipLevels) {
    const auto match = std::ranges::find(story.scenes, scene);
    if (match == story.scenes.end()) continue;
    story.currentScene = static_cast<int>(match - story.scenes.begin());
    game.currentVIPLevel = &story;
  }
}

}  // namespace

void Boot(const std::string& scene) {
  auto& scenes = Service<Scenes>();
  if (scene.empty()) {
    scenes.Load(0);
    return;
  }
  // Only to have the name checked: the latest request wins.
  scenes.Load(scene);
  scenes.Load(kLobby);
  Service<BootScene>().name = scene;
}

bool EnterBootScene() {
  const std::string& scene = Service<BootScene>().name;
  if (scene.empty()) return false;
  GameManager& game = *GameManager::Instance;
  // The lobby is already on the screen, so nothing is loaded, but true still keeps a first launch
  // from going on to level 1.
  if (scene == kLobby || EnterAsLevel(game, scene)) return true;
  SelectStoryOf(game, scene);
  game.LoadVIPLevel(scene);
  return true;
}

}  // namespace penny
