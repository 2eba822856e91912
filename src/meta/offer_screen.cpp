/*
 * Runs the shared course of a video offer: Open fades the layout in and wires the buttons, and the
 * decline button appears after a delay. A watched video leads to the derived class's OnClaimed, a
 * refusal to the virtual Hide, which fades out and deactivates the node.
 */
#include "meta/offer_screen.h"

#include "core/audio/audio_manager.h"
#include "core/consts.h"
#include "core/ui_motion.h"
#include "platform/render/canvas.h"
#include "platform/render/particles.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "services/ads_manager.h"

namespace penny {

OfferScreen::OfferScreen() = default;
OfferScreen::~OfferScreen() = default;

void OfferScreen::Open(const Opening& opening) {
  const auto onItsClock = [&](Tween& tween) {
    if (opening.inRealTime) tween.InRealTime();
  };

  AudioManager::instance->PlayClip(Clips::FireworkWhistle);
  confetti->Play();
  onItsClock(tween::Fade(layout, 1, Consts::LOADING_ANIM_TIME).Linear());

  // Replaced on each opening, so handlers do not pile up. The video type is copied because the
  // opening may be gone by the time of the tap.
  claim->clicked.Replace(this, [this, video = opening.video] {
    AdsManager::instance->ShowRewardedAd(video, this, Call(&OfferScreen::OnClaimed));
  });
  lose->clicked.Replace(this, Call(&OfferScreen::Hide));

  onItsClock(Wobble(claim));
  tween::Kill(lose);
  lose->node->localScale = Vec3(0);
  Start(&OfferScreen::ShowLose, opening);
}

// Takes the opening by value, since the coroutine outlives the call to Open. By default the button
// is at full size after 2.5 + 0.5 = 3 seconds.
Sequence OfferScreen::ShowLose(Opening opening) {
  co_await (opening.inRealTime ? Wait(RealTime{opening.declineDelay}) : Wait(opening.declineDelay));
  Tween& pop = tween::Scale(lose, 1, 0.5s).Eased(opening.declineEase);
  if (opening.inRealTime) pop.InRealTime();
}

void OfferScreen::Hide() {
  // The player has answered: taps during the fade must not start another video.
  claim->clicked.Clear();
  lose->clicked.Clear();
  // Stops a fade-in that is still running from working against the fade-out.
  tween::Kill(layout);
  tween::Fade(layout, 0, Consts::LOADING_ANIM_TIME).Linear().OnComplete([this] { node->SetActive(false); });
}

}  // namespace penny
