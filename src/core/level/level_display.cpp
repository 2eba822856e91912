/*
 * Shows how far the player is through a level. `DisplayCurrent` comes first: it stores the scene
 * count, clears the marks, and shows and lays out as many bars as there are scenes, up to three.
 * `SetProgress` then marks one bar for each pick, tells the listeners of `markSet`, and plays the
 * sound and the pop-up. The stored count also decides which wins are mid-level and may bring an
 * interstitial.
 */
#include "core/level/level_display.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/game_manager.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect.h"
#include "services/ads_manager.h"
#include "services/analytics_extension.h"

namespace penny {
namespace {

constexpr int kBarCount = 3;
/// The bars of a level share this much of the track.
constexpr float kBarsWidth = 520;
constexpr float kBarGap = 10;

}  // namespace

REGISTER_COMPONENT(LevelDisplay);

void LevelDisplay::DisplayCurrent(int level, int subLevelCount) {
  currentSubLevelCount_ = subLevelCount;
  txtCurrentLevel->node->SetActive(level >= 0);
  txtNextLevel->node->SetActive(level >= 0);
  txtCurrentLevel->text = std::to_string(level);
  txtNextLevel->text = std::to_string(level + 1);
  for (int bar = 0; bar < kBarCount; ++bar) {
    ResetProgress(bar);
    subLevelProgressBars[bar]->node->SetActive(bar < subLevelCount);
  }
  // Needs `currentSubLevelCount_`, which is set above.
  LayOutBars();
  node->SetActive(true);
}

void LevelDisplay::LayOutBars() {
  // At least 1, so the division below is never by zero, and at most the number of bars laid out
  // here.
  const int count = std::clamp(currentSubLevelCount_, 1, kBarCount);
  // Each bar takes its width and one gap. Two bars have a pitch of 530 / 2 = 265, are 255 wide and
  // stand at -132.5 and 132.5, which fills 520 with the gap between them.
  const float pitch = (kBarsWidth + kBarGap) / static_cast<float>(count);
  for (int bar = 0; bar < count; ++bar) {
    Node& barNode = *subLevelProgressBars[bar]->node;
    barNode.Get<Rect>()->size->x = pitch - kBarGap;
    barNode.localPosition.x = pitch * static_cast<float>(2 * bar + 1 - count) / 2;
  }
}

Image& LevelDisplay::MarkOf(int subLevel) const {
  return *subLevelProgressBars[subLevel]->node->Children().front()->Get<Image>();
}

void LevelDisplay::SetProgress(int subLevel, bool isWin) {
  if (isWin) OnSceneWon(subLevel);
  subLevelProgressBars[subLevel]->color = isWin ? *correctColor : *wrongColor;
  Image& mark = MarkOf(subLevel);
  mark.sprite = isWin ? *correctSprite : *wrongSprite;
  mark.node->SetActive(true);
  markSet.Raise(subLevel, isWin);
  AudioManager::instance->PlayClip(isWin ? Clips::SublevelSuccess : Clips::SublevelFail);
  PopUpResult(isWin);
}

void LevelDisplay::OnSceneWon(int subLevel) const {
  const TuningValues& tuning = GameManager::Tuning();
  // Of three scenes, 0 and 1 are mid-level; the last one never brings an interstitial from here.
  const bool isMidLevel = subLevel < currentSubLevelCount_ - 1;
  if (isMidLevel && tuning.inter_midlevel == 1 && GameManager::MaxUnlockedLevel() > tuning.min_level_interstitial) {
    AdsManager::instance->ShowInterstitial();
  }
  // Scenes are counted from 0 here but reported from 1.
  AnalyticsExtension::LogSubLevelCompleted(subLevel + 1);
}

void LevelDisplay::PopUpResult(bool isWin) {
  Node* result = imgResult->node;
  imgResult->sprite = isWin ? *correct : *wrong;
  // A second pick may come while the last pop-up is still running, and its delayed shrinking would
  // otherwise hide the new result early.
  tween::Kill(result);
  result->localScale = Vec3(0);
  result->SetActive(true);
  tween::Scale(result, 1, 0.3s).Eased(Ease::OutBack);
  // Both tweens are started now, so the delay counts from the pop-up's start: full size at 0.3 s,
  // shrinking from 1 s, hidden at 1.3 s.
  tween::Scale(result, 0, 0.3s).Eased(Ease::InBack).Delay(1s).OnComplete([result] { result->SetActive(false); });
}

void LevelDisplay::ResetProgress(int subLevel) {
  subLevelProgressBars[subLevel]->color = colors::kWhite;
  MarkOf(subLevel).node->SetActive(false);
}

void LevelDisplay::Hide() { node->SetActive(false); }

}  // namespace penny
