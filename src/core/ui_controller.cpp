#include "core/audio/audio_manager.h"
#include "core/ui_motion.h"
#include "platform/scene/registry.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace penny {
namespace {

/// The interface of a scene that does without the global screens. It is driven from the scene file alone.
class UiController final : public Component {
 public:
  static inline Handle<UiController> instance;

  UiController() {
    Expose("ShowCoiceResult", &UiController::ShowCoiceResult);
    Expose("ShowButtons", &UiController::ShowButtons);
    Expose("Retry", &UiController::Retry);
    Expose("LoadLevel", &UiController::LoadLevel);
  }

 private:
  Ref<Image> imgChoiceResult{this, "imgChoiceResult"};
  Field<Art> spriteRight{this, "spriteRight"};
  Field<Art> spriteWrong{this, "spriteWrong"};
  Ref<Node> buttons{this, "buttons"};

  void OnCreate() override { instance = this; }

  void ShowCoiceResult(bool isRight) {
    imgChoiceResult->sprite = isRight ? spriteRight : spriteWrong;
    PopIn(imgChoiceResult);
    tween::Scale(imgChoiceResult, 0, 0.3s).Eased(Ease::InBack).Delay(1s).OnComplete([picture = imgChoiceResult->node] {
      picture->SetActive(false);
    });
  }

  void ShowButtons() { tween::Scale(buttons, 1, 0.4s).Eased(Ease::OutBack); }

  void Retry() {
    AudioManager::instance->StopScreams();
    LoadLevel(0);
  }

  /// By build index, with no fade.
  void LoadLevel(int level) { Service<Scenes>().Load(level); }
};

REGISTER_COMPONENT(UiController);

}  // namespace
}  // namespace penny
