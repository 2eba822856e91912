/*
 * Finds the tap area at a screen point, and a point at which a given area can be tapped. Each
 * query walks the scene anew through `Targets`, so it sees the current placement and pays for a
 * full walk. `PointOn` tests its candidates with `At`, the same lookup that `HitTest` uses, so the
 * two agree on what covers what.
 */
#include "platform/ui/hit_test.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/polygon.h"
#include "platform/scene/world.h"

namespace penny {
namespace {

/// A placement whose determinant is smaller than this is squashed to nothing.
constexpr float kLeastArea = 1e-6F;

/// An area as it lies on the screen right now.
struct Target {
  TapArea* area;
  bool inInterface;
  int order;
  Box bounds;
  Affine fromScreen;
  /// The upright box around it, less what is clipped.
  Box visible;

  // The upright box brings in the clipping, but a rotated area does not fill it, so the point is
  // also taken back into the area's own space.
  bool Contains(Vec2 point) const { return visible.Contains(point) && bounds.Contains(fromScreen * point); }
};

Affine ToScreen(const Node& node) {
  return node.FindInParents<Canvas>() != nullptr ? node.ToWorld() : Camera::Main().WorldToScreen() * node.ToWorld();
}

/// The areas that can take a tap, topmost first.
class Targets {
 public:
  Targets() : worldToScreen_(Camera::Main().WorldToScreen()) {
    Gather(Service<World>().Root(), nullptr, kScreenBox);
    // Interface areas sort above scene ones, then by order. The sort is stable and then reversed,
    // so among equals the one gathered last wins: a child over its parent, a later sibling over an
    // earlier one.
    std::ranges::stable_sort(targets_, {}, [](const Target& t) { return std::tuple(t.inInterface, t.order); });
    std::ranges::reverse(targets_);
  }

  const std::vector<Target>& All() const { return targets_; }

  TapArea* At(Vec2 point) const {
    const auto hit = std::ranges::find_if(targets_, [&](const Target& target) { return target.Contains(point); });
    return hit != targets_.end() ? hit->area : nullptr;
  }

  /// The middle if that is free, else a point of a grid laid over the target.
  std::optional<Vec2> PointOn(const Target& target) const {
    // An unresponsive area still covers what is behind it in `At`; it just offers no point of its
    // own.
    if (!target.area->Responds()) return {};
    constexpr std::array kFractions{0.5F, 0.3F, 0.7F, 0.1F, 0.9F};
    for (const float y : kFractions) {
      for (const float x : kFractions) {
        // For a visible box from (0, 0) to (100, 200) this tries (50, 100), then (30, 100), and so
        // on through 25 points.
        const Vec2 point = target.visible.min + target.visible.Size() * Vec2(x, y);
        if (At(point) == target.area) return point;
      }
    }
    return {};
  }

 private:
  void Gather(const Node& node, const Canvas* canvas, Box clip) {
    if (const auto* own = node.Get<Canvas>()) {
      // A disabled canvas hides its whole subtree, nested canvases included.
      if (!own->enabled) return;
      canvas = own;
    }
    if (const auto* group = node.Get<CanvasGroup>(); group != nullptr && (group->alpha <= 0 || !group->blocksTaps))
      return;
    // `clip` is a copy, so the narrowing reaches this node and its descendants but not its
    // siblings.
    if (const auto* window = node.Get<ClipArea>()) clip = Intersection(clip, node.ToWorld().Bounds(window->ClipBox()));
    if (auto* area = node.Get<TapArea>(); area != nullptr && area->enabled) Add(*area, canvas, clip);
    for (const auto& child : node.Children()) {
      if (child->IsActive()) Gather(*child, canvas, clip);
    }
  }

  void Add(TapArea& area, const Canvas* canvas, const Box& clip) {
    const Affine toScreen = canvas != nullptr ? area.node->ToWorld() : worldToScreen_ * area.node->ToWorld();
    // So flat a placement has no usable inverse for `fromScreen`.
    if (std::abs(toScreen.Determinant()) < kLeastArea) return;
    const Box bounds = area.Bounds();
    const Box visible = Intersection(toScreen.Bounds(bounds), clip);
    if (IsEmpty(visible)) return;
    // Areas under one canvas share its order, which leaves the order of gathering to decide
    // between them.
    const int order = (canvas != nullptr ? canvas->node : area.node)->SortingOrder();
    targets_.push_back({&area, canvas != nullptr, order, bounds, toScreen.Inverse(), visible});
  }

  Affine worldToScreen_;
  std::vector<Target> targets_;
};

}  // namespace

TapArea* HitTest(Vec2 point) { return Targets().At(point); }

Vec2 ScreenPointOf(NodeArg target) {
  const TapArea* area = target->Get<TapArea>();
  return ToScreen(*target) * (area != nullptr ? area->Bounds().Center() : Vec2(0));
}

std::optional<Vec2> TapPointOf(NodeArg target) {
  if (!target->IsActive()) return {};
  const Targets targets;
  // A node without a tap area looks for null, which matches no entry.
  const auto match = std::ranges::find(targets.All(), target->Get<TapArea>(), &Target::area);
  return match != targets.All().end() ? targets.PointOn(*match) : std::nullopt;
}

std::vector<Tappable> AllTappable() {
  const Targets targets;
  std::vector<Tappable> tappables;
  for (const Target& target : targets.All()) {
    if (const auto point = targets.PointOn(target)) tappables.push_back({target.area, *point});
  }
  return tappables;
}

}  // namespace penny
