/*
 * Offers a story in exchange for a video and acts on the player's choice. Load wires the buttons
 * and fills in title and cover before Show fades the layout in and starts the sequence that brings
 * in the refusal. Claiming asks for a rewarded ad and hands it Enter as the callback; Enter takes
 * the scene from the game manager's current story, not from the one passed to Load.
 */
#include "meta/vip_level_screen.h"

#include "core/consts.h"
#include "core/game_manager.h"
#include "core/level/sub_level.h"
#include "core/level_end_screen.h"
#include "core/text/strings.h"
#include "core/ui_motion.h"
#include "platform/render/canvas.h"
#include "platform/render/text.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/ads_manager.h"

namespace penny {

VIPLevelScreen::VIPLevelScreen() = default;
VIPLevelScreen::~VIPLevelScreen() = default;

void VIPLevelScreen::Load(const VIPLevel& vipLevel) {
  btnLose->clicked.Replace(this, Call(&VIPLevelScreen::Decline));
  // Load can run again on the same screen, so the handler is replaced; a second subscription would
  // request two ads for one click.
  btnClaim->clicked.Replace(this, [this] {
    AdsManager::instance->ShowRewardedAd(RewardType::premium_level, this, Call(&VIPLevelScreen::Enter));
  });
  txtTitle->text = Strings::Get(vipLevel.title);
  imgCover->sprite = vipLevel.coverImage;
  Show();
}

void VIPLevelScreen::Show() {
  node->SetActive(true);
  // Hide may have left its fade-out running on this layout, and it would work against the fade-in.
  tween::Kill(layout);
  tween::Fade(layout, 1, Consts::LOADING_ANIM_TIME).InRealTime();
  Start(&VIPLevelScreen::DisplayRewarded);
}

void VIPLevelScreen::Hide() {
  node->SetActive(false);
  // So that the next offer fades in from nothing.
  tween::Fade(layout, 0, 0.2s);
}

void VIPLevelScreen::OnUpdate() { AdsManager::instance->HideBanner(); }

// Hides the refusal first, since an earlier offer may have left it visible, and brings it back
// after three seconds.
Sequence VIPLevelScreen::DisplayRewarded() {
  btnLose->node->SetActive(false);
  txtLose->node->SetActive(false);
  btnClaim->interactable = true;
  btnClaim->node->SetActive(true);
  Pulse(btnClaim, Vec3(0.07F));
  co_await 3s;

  PopIn(btnLose, 0.4s).Eased(Ease::OutQuad);
  PopIn(txtLose, 0.4s).Eased(Ease::OutQuad);
}

void VIPLevelScreen::Enter() {
  Hide();
  GameManager& game = *GameManager::Instance;
  game.LoadVIPLevel(game.currentVIPLevel->CurretSceneName());
}

void VIPLevelScreen::Decline() {
  Hide();
  const SubLevel* level = GameManager::CurrentLevelObject();
  if (level != nullptr && level->isEndOfChapter) {
    GameManager::Instance->globalUI->levelEndScreen->ChapterEnd();
  } else {
    GameManager::Instance->LoadCurrentLevel();
  }
}

REGISTER_COMPONENT(VIPLevelScreen);

}  // namespace penny
