/*
 * Connects a level script to what outlives it: the global screens, the ads, the pick gate and the
 * sound player. The first frame dresses the characters, shows the progress and starts the first
 * scene. From there a script offers choices on the bar or in the scene, and ends an outcome
 * through Close. OnDestroy then quiets the sounds and hides the screens that the level may have
 * left on.
 */
#include "core/level/sub_level.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/game_manager.h"
#include "core/level/character.h"
#include "core/level/level_display.h"
#include "core/level/pick_gate.h"
#include "core/level/selectable_buttons.h"
#include "core/level/staging.h"
#include "core/level_end_screen.h"
#include "core/text/strings.h"
#include "platform/scene/world.h"
#include "services/ads_manager.h"

namespace penny {
namespace {

GlobalUI& Screens() { return *GameManager::Instance->globalUI; }

}  // namespace

void SubLevel::ShowContinue() { Screens().levelEndScreen->ShowContinue(currentSublevel); }

void SubLevel::Success() { Screens().levelEndScreen->Success(currentSublevel); }

void SubLevel::Fail() {
  // A failure in scene 0 goes straight to a retry, without the fail screen.
  if (currentSublevel == 0) {
    Screens().levelEndScreen->OnClickRetry(0);
  } else {
    Screens().levelEndScreen->Fail(currentSublevel);
  }
}

void SubLevel::Previous() {
  // With a single scene the clamp below would get a lower bound of 1 above an upper bound of 0,
  // which std::clamp does not allow.
  if (sceneStarts_.size() < 2) return;
  // Before the scene starts, since that may change `currentSublevel`, which names the mark to
  // clear.
  ClearMark();
  // With three scenes, a `currentSublevel` of 0 starts scene 1 and one of 7 starts scene 2.
  sceneStarts_[std::clamp<size_t>(currentSublevel, 1, sceneStarts_.size() - 1)]();
}

int SubLevel::LevelId() const { return isVipLevel ? -1 : GameManager::CurrentLevel(); }

bool SubLevel::ClaimVideoReward() { return Service<PickGate>().Claim(); }

void SubLevel::HighlightChoices(int subLevel) { SetSelectable(subLevel, true); }

void SubLevel::StopHighlights(int subLevel) { SetSelectable(subLevel, false); }

void SubLevel::SetSelectable(int subLevel, bool isSelectable) {
  // std::ssize is signed, so a negative `subLevel` passes this test.
  if (subLevel >= std::ssize(*subLevelChoices)) return;  // a scene that is played on the bar
  // A negative number keeps the choices taken last, so they can be switched without naming their
  // scene.
  if (subLevel >= 0) choices = subLevelChoices[subLevel].choices;
  for (const auto& choice : choices) choice->SetSelectable(isSelectable);
}

void SubLevel::OnLoad(const Data& /*values*/) {
  if (!GameManager::Instance || !Screens().selectableButtons) return;
  // Any of the level's pictures may be offered on the choice bar, and the load should rasterise it for that size.
  const SelectableButtons& bar = *Screens().selectableButtons;
  for (const NotedPicture& noted : NotedArt(*node)) NoteArt(*node, noted.art, bar.PictureMagnification(noted.art));
}

void SubLevel::OnFirstFrame() {
  // Done before the first scene starts, so that whatever the scene sets on a character comes later
  // and stands.
  for (Character* heroine : Service<World>().Root().FindAllInChildren<Character>()) heroine->DressBeforeTheLevel();
  DisplayProgress();
  if (!sceneStarts_.empty()) sceneStarts_.front()();
}

void SubLevel::OnDestroy() {
  // The sound player and the screens outlive the level, which may end in the middle of a walk or a scream.
  if (!AudioManager::instance || !GameManager::Instance) return;
  StopLoop();
  StopFootsteps();
  StopScreams();
  HideBar();
  HideSkip();
}

void SubLevel::DisplayProgress() const { Screens().levelDisplay->DisplayCurrent(LevelId(), subLevelCount); }
void SubLevel::MarkRight(int subLevel) { Screens().levelDisplay->SetProgress(subLevel, true); }
void SubLevel::MarkWrong(int subLevel) { Screens().levelDisplay->SetProgress(subLevel, false); }
void SubLevel::ClearMark() const { Screens().levelDisplay->ResetProgress(currentSublevel); }

// The callbacks are taken by value: the coroutine still needs `end` after the pause, when a
// caller's temporary would be gone.
Sequence SubLevel::Close(Callback mark, Callback end, Seconds pause) {
  mark();
  HideBar();
  co_await pause;

  end();
}

// Fills slots from the left in the order offered, at most SelectableButtons::kSlotCount of them.
// It does not clear the slots beyond, so hide the bar between an offer of three and one of two, or
// the third button stays.
void SubLevel::Offer(std::initializer_list<Choice> offered) const {
  SelectableButtons& bar = *Screens().selectableButtons;
  int slot = 0;
  for (const Choice& choice : offered) {
    Callback onTap = choice.onPick;
    if (choice.isRewarded) {
      // The tap comes after this call has returned, so the callback holds a Handle to the level
      // and its own copy of `onPick`. The tap does not run `onPick` itself but passes it to the
      // ads manager.
      onTap = [level = Handle(this), onPick = choice.onPick] {
        AdsManager::instance->ShowRewardedAd(RewardType::skip, level.Get(), onPick);
      };
    }
    if (choice.answer.empty()) {
      bar.SetSelectableButton(slot++, choice.picture, onTap, choice.isRewarded, choice.isRewarded);
    } else {
      // A literal such as "?!" is shown as it is; other answers are keys to look up.
      const std::string text = choice.isLiteral ? choice.answer : Strings::Get(choice.answer);
      bar.SetTextButton(slot++, text, onTap, choice.isRewarded, choice.isRewarded);
    }
  }
  // Last, so that the bar appears and the gate opens only once the slots are filled.
  bar.Show();
}

void SubLevel::HideBar() { Screens().selectableButtons->Hide(); }

void SubLevel::ShowSkip(Callback onSkip) { Screens().ShowSkip(std::move(onSkip)); }
void SubLevel::HideSkip() { Screens().HideSkip(); }
void SubLevel::OfferPremiumStory(int index) { Screens().ShowVIPLevelScreen(index); }

}  // namespace penny
