#include "platform/scene/field.h"
#include "platform/scene/registry.h"

namespace penny {

/// Turns its node for as long as it is shown, whatever the time scale.
class Spinner final : public Component {
  /// Degrees a second, anticlockwise.
  Field<float> speed{this, "speed"};

  void OnUpdate() override { node->localRotation.z = WrapDegrees(node->localRotation.z + speed * Time::RealDelta()); }
};

REGISTER_COMPONENT(Spinner);

}  // namespace penny
