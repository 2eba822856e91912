/*
 * Starts loading the lobby scene in the background 0.1 s after the first frame and shows the
 * progress as the filling of a bar.
 */
#include "platform/scene/registry.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"

namespace penny {
namespace {

/// Shows the title while the lobby loads.
class SplashScene final : public Component {
  static constexpr int kLobbyIndex = 1;

  Ref<Image> bar{this, "bar"};

  void OnFirstFrame() override { Start(&SplashScene::DelayedLoad); }

  void OnUpdate() override {
    // Null until DelayedLoad has started the load, and the bar keeps its initial filling until
    // then.
    if (async_) bar->fillAmount = async_->progress;
  }

  Sequence DelayedLoad() {
    co_await 0.1s;
    async_ = Service<Scenes>().LoadAsync(kLobbyIndex);
  }

  std::shared_ptr<const SceneLoad> async_;
};

REGISTER_COMPONENT(SplashScene);

}  // namespace
}  // namespace penny
