/*
 * Plays a burst in two passes over the node's children: each springs to a random spot, then each
 * flies to the target, sounds and shrinks back to nothing. With ten coins the first sets off after
 * about 0.5 s and the last lands after about 2.2 s.
 */
#include "core/coin_animator.h"

#include "core/audio/audio_manager.h"
#include "platform/base/random.h"
#include "platform/scene/registry.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"

namespace penny {
namespace {

constexpr float kScatter = 150;

void Reset(Node& coin) {
  // The tweens go first, or one still running would move the coin again after its reset.
  tween::Kill(coin);
  coin.localScale = Vec3(0);
  coin.localPosition = Vec3(0);
}

void Spring(Node& coin) {
  const Vec3 offset{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter), 0};
  tween::Scale(coin, 1.5F, 0.2s);
  tween::Move(coin, coin.Position() + offset, 0.2s).Eased(Ease::InExpo);
}

void Fly(Node& coin, Vec3 to) {
  tween::Scale(coin, 1, 0.8s).Linear();
  tween::Move(coin, to, 0.8s).Eased(Ease::InExpo).OnComplete([&coin] {
    AudioManager::instance->PlayClip(Clips::Coin);
    Reset(coin);
  });
}

}  // namespace

void CoinAnimator::OnCreate() {
  ResetCoins();
  // A scene change hides coins that are still in the air.
  Service<Scenes>().activeSceneChanged.Subscribe(this, Call(&CoinAnimator::ResetCoins));
}

void CoinAnimator::AnimateCoinsTo(Node& target) {
  target_ = &target;
  Start(&CoinAnimator::Burst);
}

Sequence CoinAnimator::Burst() {
  for (const auto& coin : node->Children()) {
    Reset(*coin);
    Spring(*coin);
    co_await 0.04s;
  }
  co_await 0.1s;

  for (const auto& coin : node->Children()) {
    Fly(*coin, target_->Position());
    co_await 0.1s;
  }
}

void CoinAnimator::ResetCoins() {
  for (const auto& coin : node->Children()) Reset(*coin);
}

REGISTER_COMPONENT(CoinAnimator);

}  // namespace penny
