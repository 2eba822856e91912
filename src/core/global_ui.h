#pragma once

#include <string>

#include "platform/scene/field.h"

namespace penny {

// Only declared, since nearly every file of the game includes this one: include the screens that you use.
class Button;
class CanvasGroup;
class ConsentSettings;
class ExclusiveUnlockScreen;
class ItemUnlockScreen;
class LevelDisplay;
class LevelEndScreen;
class LuckyFindScreen;
class OutOfCoinsScreen;
class RateScreen;
class SelectableButtons;
class SkinUnlockScreen;
class Toast;
class Tween;
class VIPLevelScreen;

/// The screens that lie over every scene, and the fade that covers a change of scene.
class GlobalUI final : public Component {
 public:
  GlobalUI();
  ~GlobalUI() override;

  Ref<CanvasGroup> loadingScreen{this, "loadingScreen"};
  Ref<LevelEndScreen> levelEndScreen{this, "levelEndScreen"};
  Ref<OutOfCoinsScreen> outOfCoinsScreen{this, "outOfCoinsScreen"};
  Ref<VIPLevelScreen> vipLevelScreen{this, "vipLevelScreen"};
  Ref<RateScreen> rateScreen{this, "rateScreen"};
  Ref<LevelDisplay> levelDisplay{this, "levelDisplay"};
  Ref<SelectableButtons> selectableButtons{this, "selectableButtons"};
  Ref<ConsentSettings> consentSettings{this, "consentSettings"};
  Ref<Button> consentHeader{this, "consentHeader"};
  Ref<SkinUnlockScreen> skinUnlockScreen{this, "skinUnlockScreen"};
  Ref<ItemUnlockScreen> itemUnlockScreen{this, "itemUnlockScreen"};
  Ref<ExclusiveUnlockScreen> exclusiveUnlockScreen{this, "exclusiveUnlockScreen"};
  Ref<LuckyFindScreen> luckyFindScreen{this, "luckyFindScreen"};
  Ref<Toast> toastManager{this, "toastManager"};
  Ref<Button> tapToSkip{this, "tapToSkip"};

  /// Fades the cover in, then loads the scene with the build index `sceneIndex` + 1.
  void ShowLoadingScreen(int sceneIndex);
  void ShowLoadingScreen(const std::string& sceneName);
  void HideLoadingScreen();

  void ShowSkip(Callback callBack);
  void HideSkip();

  /// Offers the premium story at this index of the game manager's list.
  void ShowVIPLevelScreen(int levelID);
  /// Offers a random one of those that are not done.
  void ShowVIPLevelScreen();
  /// A cue that some levels give as they start; nothing answers it.
  void ShowLevel() {}

 private:
  void OnFirstFrame() override;

  Tween& FadeCover(float alpha);
};

}  // namespace penny
