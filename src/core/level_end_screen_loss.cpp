// A wrong pick: the continue offer, and the restart when it is not taken.

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/game_manager.h"
#include "core/level/sub_level.h"
#include "core/level_end_screen.h"
#include "core/ui_motion.h"
#include "platform/device/device.h"
#include "platform/render/text.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "services/ads_manager.h"
#include "services/analytics_extension.h"

namespace penny {
namespace {

constexpr int kContinuePrice = 200;
constexpr Seconds kCountdown = 5s;
constexpr float kGameOverY = -430;

}  // namespace

// Leads straight into a restart: OnClickRetry raises `lost` and logs, then OnClickReplay hides the
// overlay and reloads. Both interstitial moments are asked about on the way, but the tuning value
// can match only one of them.
void LevelEndScreen::Fail(int subLevel) {
  currentSubLevel = subLevel;
  MayShowInterstitial(AdMoment::Opening);
  Haptics::Play(HapticPattern::MediumImpact);
  AnalyticsExtension::LogLevelFailed(subLevel);

  // The end panel takes its losing form, though the restart does not wait for anyone to see it.
  imgEnd->sprite = spriteFail;
  imgCharacterEnd->sprite = characterFail;
  btnRetry->node->SetActive(true);
  for (Node* button : {btnReplay->node, btnNext->node, btnRewarded->node}) button->SetActive(false);
  OnClickRetry(0);
}

void LevelEndScreen::OnClickRetry(int subLevel) {
  lost.Raise();
  AnalyticsExtension::LogLevelRetry(subLevel);
  OnClickReplay();
}

void LevelEndScreen::ShowContinue(int subLevel) {
  continueOffered.Raise();
  AdsManager::instance->HideBanner();
  currentSubLevel = subLevel;
  btnNoThanksContinue->node->SetActive(false);
  Pulse(btnRewardedContinue);
  // No face yet: the timer first shows the banner and turns to the continue offer 2.8 seconds
  // after it starts (0.8 + 2).
  Open(nullptr, 0.4s);
  Start(&LevelEndScreen::ShowContinueTimer);
}

Sequence LevelEndScreen::ShowContinueTimer() {
  co_await 0.8s;

  AudioManager::instance->PlayClip(Clips::LevelFail);
  gameOver->node->SetActive(true);
  tween::AnchorY(gameOver, kGameOverY, 0.6s).Eased(Ease::OutBack);
  co_await 2s;

  PutAwayGameOver();
  SwitchTo(continueScreen.Get());
  // ContinueWithCoin takes the price without looking at the balance, so this check is what keeps
  // the offer from players with fewer than 200 coins.
  btnPayToContinue->node->SetActive(GameManager::Coins() >= kContinuePrice);
  co_await ContinueCor();
}

void LevelEndScreen::PutAwayGameOver() {
  // The tween must be killed first, or it would go on moving the banner after its position is
  // reset. Calling this with the banner already away changes nothing, so the timer and
  // OnDeactivate can both do it.
  tween::Kill(gameOver);
  gameOver->node->SetActive(false);
  gameOver->SetAnchoredPosition({gameOver->AnchoredPosition().x, gameOverRestingY_});
}

// Every answer hides the overlay, and so ends the countdown.
Sequence LevelEndScreen::ContinueCor() {
  tween::Kill(continueProgress);
  continueProgress->fillAmount = 1;
  tween::Fill(continueProgress, 0, kCountdown).Linear().OnUpdate([this] {
    // Rounding up makes the number reach 0 only when the bar is empty: half a bar is 2.5 seconds
    // and reads 3.
    const float secondsLeft = std::ceil(continueProgress->fillAmount * kCountdown.count());
    txtContinueRemaining->text = std::to_string(static_cast<int>(secondsLeft));
  });
  co_await (kCountdown / 2);

  // The way out appears halfway, after 2.5 seconds; without an answer in the other half, the level
  // counts as failed.
  PopIn(btnNoThanksContinue, 0.4s).Eased(Ease::OutQuad);
  co_await (kCountdown / 2);

  Fail(currentSubLevel);
}

void LevelEndScreen::ContinueWithCoin() {
  GameManager::AddCoins(-kContinuePrice);
  Continue();
}

void LevelEndScreen::ContinueWithRewarded() { AdsManager::instance->ShowRewardedAd(RewardType::revive); }

void LevelEndScreen::Continue() {
  AdsManager::instance->ShowBanner();
  Hide();
  // Without a level object the overlay just closes. Otherwise the level itself decides in Previous
  // how to take up the lost scene.
  if (SubLevel* level = GameManager::CurrentLevelObject()) level->Previous();
}

}  // namespace penny
