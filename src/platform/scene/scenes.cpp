/*
 * Lists the scenes by build index and brings in the one last asked for. Load and LoadAsync only
 * store a request. ContinueLoading builds it, has the ScenePreparer work on it, then moves it into
 * the World and raises activeSceneChanged. A newer request replaces a pending one, along with
 * whatever that had built.
 */
#include "platform/scene/scenes.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/content/content.h"
#include "platform/scene/builder.h"
#include "platform/scene/world.h"

namespace penny {
namespace {

constexpr const char* kIndexFile = "scenes/index.yaml";
/// The share of a load that reading and building the scene takes, roughly.
constexpr float kBuiltProgress = 0.2F;

}  // namespace

Scenes::Scenes() {
  const auto& content = Service<Content>();
  for (const Data& name : content.Load(kIndexFile).Items()) {
    content.Resolve("scenes", name, ".yaml");
    names_.push_back(name.Text());
  }
  for (const std::string& name : content.List("scenes", ".yaml")) {
    // A name with a slash lies in a subfolder and does not count as a scene; one that the index
    // listed keeps its earlier place.
    const bool isScene = name != "index" && name.find('/') == std::string::npos;
    if (isScene && !IndexOf(name)) names_.push_back(name);
  }
}

std::optional<int> Scenes::IndexOf(const std::string& name) const {
  const auto match = std::ranges::find(names_, name);
  return match != names_.end() ? std::optional<int>(match - names_.begin()) : std::nullopt;
}

void Scenes::Load(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= std::ssize(names_)) {
    Service<Content>().Load(kIndexFile).Fail(fmt::format("no scene has the build index {}", buildIndex));
  }
  request_ = std::make_unique<Request>(Request{buildIndex});
}

void Scenes::Load(const std::string& name) {
  const auto index = IndexOf(name);
  if (!index) Service<Content>().Load(kIndexFile).Fail(UnknownName("scene", name, names_));
  Load(*index);
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(int buildIndex) {
  Load(buildIndex);
  request_->inOneGo = false;
  return request_->load;
}

const Data& Scenes::FileOf(int buildIndex) const {
  const Data& file = Service<Content>().Load("scenes/" + names_[buildIndex] + ".yaml");
  // It would open a blank screen with no way out.
  if (file.Entries().empty()) file.Fail("a scene needs at least one node");
  return file;
}

void Scenes::ContinueLoading() {
  if (!request_) return;
  auto& preparer = Service<ScenePreparer>();
  float& progress = request_->load->progress;
  if (!request_->built) {
    request_->built = BuildScene(FileOf(request_->buildIndex));
    preparer.Begin(*request_->built);
    progress = kBuiltProgress;
    if (!request_->inOneGo) return;
    preparer.Finish();
  } else if (progress < 1) {
    // Fits the preparer's share into the rest of the bar: half done gives 0.2 + 0.8 * 0.5 = 0.6.
    progress = Lerp(kBuiltProgress, 1.F, preparer.Continue());
    return;  // even a full bar gets its frame on screen
  }
  // Taken out of the member first, since handlers run by the lines below may ask for another
  // scene, and that request must stay pending.
  const std::unique_ptr<Request> finished = std::move(request_);
  activeIndex_ = finished->buildIndex;
  Service<World>().ReplaceScene(*finished->built);
  activeSceneChanged.Raise();
}

}  // namespace penny
