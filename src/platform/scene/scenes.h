#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/content/data.h"
#include "platform/scene/node.h"

namespace penny {

/// Gets a built scene ready to be shown. The renderer provides one that rasterises its art; without it there is
/// nothing to do.
class ScenePreparer {
 public:
  virtual ~ScenePreparer() = default;
  /// `scene` holds the new top-level nodes. None of their handlers has run, and the old scene is still there.
  virtual void Begin(Node& /*scene*/) {}
  /// Does about a frame's share of the work, and returns how much of all of it is done: 1 at the end.
  virtual float Continue() { return 1; }
  /// Does all the rest, which keeps more cores busy than doing it a share at a time.
  virtual void Finish() {}
};

/// A scene on its way in.
struct SceneLoad {
  /// From 0 to 1.
  float progress = 0;
};

/// Loads the scenes of content/scenes/. Those that index.yaml lists have the first build indexes; the others follow
/// by name. A scene that is asked for replaces the loaded one at the start of a later frame, never under running code.
class Scenes {
 public:
  Scenes();

  /// After the new scene's creation handlers, and before its first frame.
  Event<> activeSceneChanged;

  const std::vector<std::string>& Names() const { return names_; }
  std::optional<int> IndexOf(const std::string& name) const;
  /// -1 before the first load.
  int ActiveIndex() const { return activeIndex_; }
  std::string ActiveName() const { return activeIndex_ < 0 ? "" : names_[activeIndex_]; }

  /// Loads the scene in one go, before the next frame. The latest request wins.
  void Load(int buildIndex);
  void Load(const std::string& name);
  /// Loads the scene over several frames while the old one plays on.
  std::shared_ptr<const SceneLoad> LoadAsync(int buildIndex);

  /// The engine's call at the start of each frame.
  void ContinueLoading();

 private:
  struct Request {
    int buildIndex = 0;
    bool inOneGo = true;
    std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
    std::unique_ptr<Node> built;
  };

  const Data& FileOf(int buildIndex) const;

  std::vector<std::string> names_;
  int activeIndex_ = -1;
  std::unique_ptr<Request> request_;
};

}  // namespace penny
