#include "core/audio/audio_manager.h"
#include "platform/device/device.h"
#include "platform/scene/registry.h"

namespace penny {

/// Gives a button its pop and its buzz, as soon as it is pressed.
class UIButtonSound final : public Component {
  void OnPointerDown() override {
    AudioManager::instance->PlayClip(Clips::TapPop);
    Haptics::Play(HapticPattern::MediumImpact);
  }
};

REGISTER_COMPONENT(UIButtonSound);

}  // namespace penny
