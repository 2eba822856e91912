/*
 * Opens the cheats in two stages: the taps bring up the password panel, and the right text in its
 * field swaps that for the panel of cheats. The cheats are methods exposed by name, and they act
 * on the prefs, the game manager or the scene directly.
 */
#include "core/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/canvas.h"
#include "platform/render/renderer.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/settings/settings.h"
#include "platform/store/prefs.h"
#include "platform/ui/input.h"
#include "platform/ui/text_input.h"

namespace penny {
namespace {

/// The developers' cheats, hidden behind eight two-finger taps and the password of the settings file.
class DebugPanel final : public Component {
 public:
  DebugPanel() {
    Expose("TogglePanel", &DebugPanel::TogglePanel);
    Expose("ClosePanels", &DebugPanel::ClosePanels);
    Expose("UnlockAllLevels", &DebugPanel::UnlockAllLevels);
    Expose("ResetTheGame", &DebugPanel::ResetTheGame);
    Expose("AddRandomCurrency", &DebugPanel::AddRandomCurrency);
    Expose("ShowHideUI", &DebugPanel::ShowHideUI);
    Expose("ShowHideBG", &DebugPanel::ShowHideBG);
    Expose("ShowMediation", &DebugPanel::ShowMediation);
    Expose("NextBGM", &DebugPanel::NextBGM);
  }

 private:
  static constexpr int kTapsToOpen = 8;
  static constexpr int kLastLevel = 46;

  Ref<AudioSource> bgmSource{this, "bgmSource"};
  Ref<Node> pwPanel{this, "pwPanel"};
  Ref<Node> panel{this, "panel"};
  Ref<TextInput> inputField{this, "inputField"};

  void OnCreate() override {
    inputField->valueChanged.Subscribe(this, [this](const std::string& val) { OnValueChanged(val); });
  }

  void OnUpdate() override {
    const auto& touches = Service<Input>().Touches();
    // Counts only the frame in which the second finger lands, so a pair held down is one tap.
    if (touches.size() != 2 || touches[1].phase != TouchPhase::Began) return;
    Log::Error("Tapped:{}", touchCount_);
    if (++touchCount_ == kTapsToOpen) TogglePanel();
  }

  void TogglePanel() {
    // Starting over at 0 lets another eight taps open the panel again.
    touchCount_ = 0;
    pwPanel->SetActive(true);
  }

  void OnValueChanged(const std::string& val) {
    const std::string pw = Service<Settings>().Text("debug.password");
    // Checked at each change of the text, with no button to confirm. A settings file without a
    // password keeps the cheats shut.
    if (pw.empty() || val != pw) return;
    // Has to come before the panel is shown, since it hides both panels. It also empties the
    // field, and an empty text stops at the check above.
    ClosePanels();
    panel->SetActive(true);
  }

  void ClosePanels() {
    pwPanel->SetActive(false);
    panel->SetActive(false);
    inputField->SetValue("");
  }

  void UnlockAllLevels() { GameManager::SetMaxUnlockedLevel(kLastLevel); }
  void ResetTheGame() { Prefs::DeleteAll(); }
  void AddRandomCurrency() { Prefs::SetInt("Coins", GameManager::Coins() + Random::Range(50'000, 100'000)); }
  void ShowMediation() { Service<AdMediation>().ShowMediationDebugger(); }
  // Mutes the music or brings it back; the track stays the same.
  void NextBGM() { Flip(bgmSource->mute); }
  void ShowHideUI() { Flip(GameManager::Instance->globalUI->node->Get<Canvas>()->enabled); }

  void ShowHideBG() {
    for (const Node* backdrop : Service<World>().FindByTag("BG")) {
      // Each backdrop is flipped from its own state, so one that was hidden appears while the
      // others vanish. Tagged nodes without a renderer are passed over.
      if (auto* renderer = backdrop->Get<Renderer>()) Flip(renderer->enabled);
    }
  }

  static void Flip(bool& flag) { flag = !flag; }

  int touchCount_ = 0;
};

REGISTER_COMPONENT(DebugPanel);

}  // namespace
}  // namespace penny
