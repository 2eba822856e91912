#include <glm/common.hpp>

#include "core/level/selectable.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/registry.h"
#include "platform/ui/tap_area.h"

namespace penny {
namespace {

// In pixels of the screen
constexpr float kGlowMargin = 70;
constexpr float kTapMargin = 30;
constexpr float kLeastTapSize = 190;

}  // namespace

/// Fits a scene choice around its picture, so that any drawing will do: the node moves to the picture's middle, where
/// it pulses and is pointed at, and the glow and the tap area grow to the picture's size.
class ChoiceLayout final : public Component {
  Ref<Sprite> picture{this, "choicePicture"};
  Ref<Sprite> glow{this, "choiceGlow"};

  void OnLoad(const Data& values) override {
    if (!*picture->sprite) values.Fail("'" + node->name + "' needs a 'piece' or a 'sprite'");
    const Vec2 middle = picture->sprite->Bounds().Center() / kPixelsPerUnit;
    node->SetPosition(Vec3(node->ToWorld() * middle, node->Position().z));
    picture->node->localPosition = Vec3(-middle, 0);

    const Handle<Node>& counterpart = node->Get<Selectable>()->regularObject;
    if (counterpart && !node->sortingOrder) node->sortingOrder = counterpart->SortingOrder();
    // Fitted for the scene's own camera, or the default one, so that the load rasterises the glow at its size.
    const Camera* camera = SceneOf(*node).FindInChildren<Camera>();
    FitTo(camera != nullptr ? camera->WorldToScreen() : Affine::Scaling(Vec2(kPixelsPerUnit)));
  }

  // Only now is it known which camera shows it, and how large.
  void OnActivate() override { FitTo(Camera::Main().WorldToScreen()); }

  static const Node& SceneOf(const Node& node) {
    const Node* top = &node;
    while (top->Parent() != nullptr) top = top->Parent();
    return *top->Container();
  }

  void FitTo(const Affine& worldToScreen) {
    const float pixelsPerUnit = Length((worldToScreen * node->ToWorld()).x);
    if (pixelsPerUnit == 0) return;
    const Vec2 size = picture->sprite->Bounds().Size() / kPixelsPerUnit;
    node->Get<TapArea>()->size = glm::max(size + 2 * kTapMargin / pixelsPerUnit, kLeastTapSize / pixelsPerUnit);

    const Vec2 glowSize = size * 1.2F + 2 * kGlowMargin / pixelsPerUnit;
    glow->node->localScale = Vec3(glowSize * kPixelsPerUnit / glow->sprite->Bounds().Size(), 1);
  }
};

REGISTER_COMPONENT(ChoiceLayout);

}  // namespace penny
