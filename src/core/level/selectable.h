#pragma once

#include <vector>

#include "platform/scene/field.h"

namespace penny {

/// An object of the scene that the player can pick. It is visible only while it is offered, pulsing under a pointing
/// hand; the rest of the time its plain counterpart stands in for it.
class Selectable final : public Component {
 public:
  Field<Callback> onSelect{this, "onSelect", {}};
  OptionalRef<Node> regularObject{this, "regularObject"};
  Field<float> punchScaleSize{this, "punchScaleSize", 0.08F};
  OptionalRef<Node> handPointingAnimation{this, "handPointingAnimation"};

  void SetSelectable(bool isSelectable);
  bool IsSelectable() const { return selectable_; }
  /// The name of the operation that the scene binds to `onSelect`.
  const std::string& TapMethod() const { return tapMethod_; }

  void OnTap() override;

 private:
  void OnLoad(const Data& values) override;
  void StopPulse();

  bool selectable_ = false;
  std::string tapMethod_;
  Vec3 restScale_{1};
};

/// The choices that one scene offers together: `[cabinetChoice, woodChoice]`.
struct SelectableList {
  std::vector<Handle<Selectable>> choices;
};

void Decode(const Data& data, SelectableList& list, Node& scope);

}  // namespace penny
