#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/batcher.h"
#include "platform/scene/scenes.h"

namespace penny {

/// Draws the running game on a display. Provided as the `ScenePreparer`, it rasterises each scene's art while the
/// scene loads; whatever it could not foresee is rasterised when it is first shown.
class Presenter final : public ScenePreparer, public Trackable {
 public:
  struct Statistics {
    /// Of the last frame.
    int drawCalls = 0;
    size_t textureBytes = 0;
    size_t packedBytes = 0;
    /// Since the presenter was made.
    double rasterizedPixels = 0;
    /// The pictures that a frame has had to wait for, since the last load began. Letters do not count.
    std::vector<std::string> lateArt;
    /// In that time, how often a picture has been rasterised again for a size far from the one foreseen.
    int resized = 0;
  };

  /// Play bears with a raster of the wrong size for a moment, since the size may be passing. Stills cannot wait.
  enum class Purpose { Play, Stills };

  explicit Presenter(Display& display, Purpose purpose = Purpose::Play);

  void Begin(Node& scene) override;
  float Continue() override;
  void Finish() override;

  /// Draws the world and the canvases as they are now.
  void Draw();
  const Statistics& Stats() const { return stats_; }

 private:
  /// For how many frames a node has shown a picture at a size that none of its rasters suits.
  struct Misfit {
    int64_t since = 0, last = 0;
    float density = 0;
  };

  RasterRequest RequestFor(Art art, float magnification) const;
  void Plan(Node& scene);
  void Rasterize(std::span<const RasterRequest> requests);
  bool HasSharp(const RasterRequest& request);
  void FollowDisplaySize();
  void RasterizeUnforeseen();
  bool HasLastedAsMisfit(const Node* node, const RasterRequest& request, float densityAtHand);

  Display& display_;
  Purpose purpose_;
  Atlas atlas_;
  DrawList list_;
  Batcher batcher_{atlas_};
  Statistics stats_;
  int64_t frame_ = 0;

  /// The size that the art is rasterised for, and the one that the display has had since `resizedAt_`.
  PixelSize artSize_, displaySize_;
  int64_t resizedAt_ = 0;

  Handle<Node> loading_;
  std::unordered_set<const Picture*> wanted_;
  std::vector<RasterRequest> planned_;
  size_t plannedDone_ = 0;
  std::map<std::pair<const Node*, const Picture*>, Misfit> misfits_;
};

}  // namespace penny
