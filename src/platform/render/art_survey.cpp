/*
 * Walks the scene's nodes, and the kept ones outside it, to list the pictures they may show and
 * how large. At each node Visit makes a trial drawing of the renderers through Ask, adds the noted
 * pictures, then passes the node's frame on to the children. All of it gathers in uses_, which
 * SurveyArt takes at the end.
 */
#include "platform/render/art_survey.h"

#include <algorithm>
#include <cmath>

#include "platform/render/canvas.h"
#include "platform/render/draw_list.h"
#include "platform/scene/frame.h"
#include "platform/scene/world.h"

namespace penny {
namespace {

/// What starts out as a speck is about to pop up.
Vec3 GrownScale(Vec3 scale) {
  constexpr float kSpeck = 0.02F;
  for (int axis = 0; axis < 3; ++axis) {
    // A scale of 0.01 or -0.01 becomes 1, and 0.02 stays. Otherwise the art would be listed at
    // next to no size.
    if (std::abs(scale[axis]) < kSpeck) scale[axis] = 1;
  }
  return scale;
}

class Survey {
 public:
  explicit Survey(const Camera* camera)
      : worldToScreen_(camera != nullptr ? camera->WorldToScreen() : Affine::Scaling(Vec2(kPixelsPerUnit))) {}

  void Visit(const Node& node, const Frame& parent, bool onCanvas) {
    onCanvas = onCanvas || node.Get<Canvas>() != nullptr;
    const Frame frame = parent.Child(node.localPosition, node.localRotation, GrownScale(node.localScale));
    const Affine toScreen = NodeToScreen(frame, onCanvas, worldToScreen_);
    // Axes of lengths 2 and 3 give 3, so a stretched picture is sharp enough along its longer
    // side.
    const float scale = std::max(Length(toScreen.x), Length(toScreen.y));

    // An index, because Ask appends to uses_ and may move its storage.
    const auto first = std::ssize(uses_);
    for (const auto& component : node.Components()) {
      if (auto* renderer = dynamic_cast<Renderer*>(component.get())) Ask(*renderer, toScreen, scale);
    }
    const auto drawnHere = uses_.begin() + first;
    const auto drawnEnd = uses_.end();
    // Kept apart, since adding to uses_ here could invalidate the two iterators above.
    std::vector<ArtUse> noted;
    for (const NotedPicture& picture : NotedArt(node)) {
      // This size is already in screen terms, so the node's own scale plays no part.
      if (picture.magnification > 0) {
        noted.push_back({picture.art, picture.magnification});
        continue;
      }
      // Code will put it on some renderer, and there is no telling on which.
      const bool isDrawnHere = std::ranges::find(drawnHere, drawnEnd, picture.art, &ArtUse::art) != drawnEnd;
      // A node at scale 0.5 asks for 1, and one at 3 for 3.
      if (!isDrawnHere) noted.push_back({picture.art, std::max(scale, 1.F)});
    }
    uses_.insert(uses_.end(), noted.begin(), noted.end());
    for (const auto& child : node.Children()) Visit(*child, frame, onCanvas);
  }

  std::vector<ArtUse> Take() { return std::move(uses_); }

 private:
  void Ask(Renderer& renderer, const Affine& toScreen, float scale) {
    DrawList trial;
    trial.Record(renderer, toScreen, {});
    for (const DrawItem& item : trial.Items()) uses_.push_back({item.art, item.magnification});
    for (const ArtUse& use : renderer.ArtToPrepare()) {
      // The renderer's scale is relative to its node: 2 on a node at 1.5 asks for 3.
      if (use.art && use.scale * scale > 0) uses_.push_back({use.art, use.scale * scale});
    }
  }

  Affine worldToScreen_;
  std::vector<ArtUse> uses_;
};

}  // namespace

std::vector<ArtUse> SurveyArt(Node& scene) {
  auto& world = Service<World>();
  Survey survey(scene.FindInChildren<Camera>());
  for (const auto& node : world.Root().Children()) {
    // When the scene is the root itself, the loop below reaches the kept nodes, and this one would
    // list them twice.
    if (&scene != &world.Root() && world.IsKept(*node)) survey.Visit(*node, {}, false);
  }
  for (const auto& node : scene.Children()) survey.Visit(*node, {}, false);
  return survey.Take();
}

}  // namespace penny
