/*
 * Reads a story and its scenes from the content, and keeps progress in the preferences under one
 * key for the story and one for each scene. The scene methods act on whichever scene currentScene
 * points to, so it must be set before they are called.
 */
#include "meta/vip_level.h"

#include <fmt/core.h>

#include "meta/key_registry.h"
#include "platform/scene/decode.h"
#include "platform/scene/scenes.h"
#include "platform/store/prefs.h"

namespace penny {
namespace {

std::string DoneKey(int story) { return fmt::format("vip{}", story); }
// The numbers are joined without a separator: scene 11 of story 1 and scene 1 of story 11 both
// give "vip111". Registering the keys turns such a pair into a failed load.
std::string SceneKey(int story, int scene) { return fmt::format("vip{}{}", story, scene); }

void RegisterKeys(const VIPLevel& story, const Data& place) {
  auto& keys = Service<KeyRegistry>();
  const std::string name = fmt::format("story {} '{}'", story.id, story.title);
  keys.Own(DoneKey(story.id), KeyRegistry::Kind::Story, name, place);
  // Scenes count from 0, so story 3 with two scenes owns "vip3", "vip30" and "vip31".
  for (int scene = 0; scene < std::ssize(story.scenes); ++scene) {
    keys.Own(SceneKey(story.id, scene), KeyRegistry::Kind::Story, fmt::format("scene {} of {}", scene, name), place);
  }
}

}  // namespace

bool VIPLevel::IsDone() const { return Prefs::GetInt(DoneKey(id)) == 1; }
void VIPLevel::SetDone(bool done) const { Prefs::SetInt(DoneKey(id), done ? 1 : 0); }

bool VIPLevel::CurrentSceneCompleted() const { return Prefs::GetInt(SceneKey(id, currentScene)) == 1; }
void VIPLevel::SetCurrentSceneCompleted(bool completed) const {
  Prefs::SetInt(SceneKey(id, currentScene), completed ? 1 : 0);
}

// An index outside the list throws std::out_of_range.
const std::string& VIPLevel::CurretSceneName() const { return scenes.at(currentScene); }

void Decode(const Data& data, VIPLevel& story, Node& scope) {
  data.AllowKeys({"id", "title", "coverImage", "scenes"});
  story.id = data["id"].Integer();
  story.title = data["title"].Text();
  Decode(data["coverImage"], story.coverImage, scope);

  const Scenes& scenes = Service<Scenes>();
  for (const Data& scene : data["scenes"].Items()) {
    if (!scenes.IndexOf(scene.Text())) scene.Fail(UnknownName("scene", scene.Text(), scenes.Names()));
    story.scenes.push_back(scene.Text());
  }
  if (story.scenes.empty()) data["scenes"].Fail("a story needs at least one scene");
  // Comes last, as the keys depend on the id and the number of scenes.
  RegisterKeys(story, data);
}

}  // namespace penny
