// The overlay itself, and where its Next button leads. Winning and losing have files of their own.

#include "core/level_end_screen.h"

#include "core/audio/audio_manager.h"
#include "core/coin_bar.h"
#include "core/consts.h"
#include "core/game_manager.h"
#include "core/level/sub_level.h"
#include "core/text/strings.h"
#include "core/ui_motion.h"
#include "platform/render/canvas.h"
#include "platform/render/particles.h"
#include "platform/render/text.h"
#include "platform/scene/registry.h"
#include "platform/skeleton/skeleton.h"
#include "platform/store/prefs.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "services/ads_manager.h"

namespace penny {
namespace {

// Paid for the video on the chapter end face, which closes both a chapter and a premium story.
constexpr int kChapterReward = 600;

/// Before levels 15, 20, 25...
bool IsPrecededByStoryOffer(int level) { return level > 10 && level % 5 == 0; }

}  // namespace

LevelEndScreen::LevelEndScreen() = default;
LevelEndScreen::~LevelEndScreen() = default;

void LevelEndScreen::OnCreate() {
  // Read before any tween has moved the banner; PutAwayGameOver returns it to this height.
  gameOverRestingY_ = gameOver->AnchoredPosition().y;

  btnBack->clicked.Subscribe(this, Call(&LevelEndScreen::BackToLobby));
  btnNext->clicked.Subscribe(this, Call(&LevelEndScreen::OnClickNext));
  btnReplay->clicked.Subscribe(this, Call(&LevelEndScreen::OnClickReplay));
  btnRetry->clicked.Subscribe(this, [this] { OnClickRetry(currentSubLevel); });
  btnRewarded->clicked.Subscribe(this, [] { AdsManager::instance->ShowRewardedAd(RewardType::currency_multiplier); });

  btnPayToContinue->clicked.Subscribe(this, Call(&LevelEndScreen::ContinueWithCoin));
  btnRewardedContinue->clicked.Subscribe(this, Call(&LevelEndScreen::ContinueWithRewarded));
  // Declining takes the same path as letting the countdown run out.
  btnNoThanksContinue->clicked.Subscribe(this, [this] { Fail(currentSubLevel); });

  btnRewardedChapterEnd->clicked.Subscribe(this, [this] {
    AdsManager::instance->ShowRewardedAd(RewardType::chapter_end, this, Call(&LevelEndScreen::ClaimChapterReward));
  });
  btnNoThanksChapterEnd->clicked.Subscribe(this, [this] { Start(&LevelEndScreen::ReturnToLobby, 0s); });
}

// The back button can cut the continue offer short while its banner is down.
void LevelEndScreen::OnDeactivate() { PutAwayGameOver(); }

void LevelEndScreen::Show() { Open(endScreen.Get()); }

void LevelEndScreen::Hide() {
  node->SetActive(false);
  // A fade-in may still be running or waiting out its delay; it has to go before the fade to 0
  // starts, or the two would both drive the layout.
  tween::Kill(layout);
  tween::Fade(layout, 0, 0.2s);
}

void LevelEndScreen::Open(const Node* face, Seconds fadeDelay) {
  SwitchTo(face);
  node->SetActive(true);
  tween::Fade(layout, 1, Consts::LOADING_ANIM_TIME).Delay(fadeDelay);
}

void LevelEndScreen::SwitchTo(const Node* face) {
  // A null face matches no panel, so all three are turned off. ShowContinue opens the overlay that
  // way, to leave the screen to the game over banner.
  for (Node* panel : {&*endScreen, &*continueScreen, &*chaperEndScreen}) panel->SetActive(panel == face);
}

void LevelEndScreen::BackToLobby() {
  Hide();
  GameManager::Instance->LoadLobby();
}

void LevelEndScreen::MayShowInterstitial(AdMoment moment) {
  const TuningValues& tuning = GameManager::Tuning();
  // The tuning value selects a single moment: 0 is the opening of the end screen, 1 is leaving it.
  // With any other value this method shows no interstitial.
  if (tuning.interstitial_endoflevel != static_cast<int>(moment)) return;
  // By the time the player leaves, a win has unlocked the next level.
  const int level = GameManager::MaxUnlockedLevel() - (moment == AdMoment::Leaving ? 1 : 0);
  // With a minimum of 7, a first win of level 7 qualifies at either moment. On opening, the win is
  // not recorded yet and the maximum is still 7; on leaving, it is 8 and the 1 is taken off again.
  if (level >= tuning.min_level_interstitial) AdsManager::instance->ShowInterstitial();
}

void LevelEndScreen::DressInCurrentSkin(Skeleton& penny) {
  penny.SetSkin(Prefs::GetString("skin_current"));
  penny.SetToSetupPose();
}

void LevelEndScreen::OnClickNext() {
  GameManager& game = *GameManager::Instance;
  SubLevel& level = *GameManager::CurrentLevelObject();
  AdsManager::instance->HideMrec();
  // Stepping on comes before the branches, because both the story offer test and LoadCurrentLevel
  // go by the new number: after level 14 the test sees 15 and the offer is due. A premium scene
  // leaves the number alone.
  if (!level.isVipLevel) GameManager::SetCurrentLevel(GameManager::CurrentLevel() + 1);

  // The order of the branches is their priority. A level that ends a chapter and also precedes a
  // story offer shows the offer, not the chapter end. Without an available premium story, the
  // teaser and the offer are passed over and the later branches decide.
  if (level.vipAtEnd && game.AnyVipAvailable()) {
    Hide();
    level.CheckOutVIPLevel();
  } else if (level.isVipLevel) {
    GoOnInStory(level.isEndOfVipStory);
  } else if (IsPrecededByStoryOffer(GameManager::CurrentLevel()) && game.AnyVipAvailable()) {
    Hide();
    game.globalUI->ShowVIPLevelScreen();
  } else if (level.isEndOfChapter) {
    ChapterEnd();
  } else {
    MayShowInterstitial(AdMoment::Leaving);
    Hide();
    game.LoadCurrentLevel();
  }
}

void LevelEndScreen::GoOnInStory(bool isLastScene) {
  VIPLevel* story = GameManager::Instance->currentVIPLevel;
  if (story == nullptr) return BackToLobby();  // the scene was started by its name, outside its story
  if (isLastScene) {
    story->SetDone(true);
    txtChapterStoryEnd->text = Strings::Get("STORY_COMPLETE");
    // The overlay is still up from the win panel, so changing its face is enough here. ChapterEnd
    // calls Open first, which also activates and fades in the overlay.
    ShowChapterEnd();
  } else {
    Hide();
    ++story->currentScene;
    GameManager::Instance->LoadVIPLevel(story->CurretSceneName());
  }
}

void LevelEndScreen::ChapterEnd() {
  Open(chaperEndScreen.Get());
  txtChapterStoryEnd->text = Strings::Get("CHAPTER_COMPLETE");
  ShowChapterEnd();
}

void LevelEndScreen::ShowChapterEnd() {
  AudioManager::instance->PlayClip(Clips::FireworkWhistle);
  SwitchTo(chaperEndScreen.Get());
  // ClaimChapterReward switches the button off, so it has to be switched on again for the next
  // chapter or story end.
  btnRewardedChapterEnd->interactable = true;
  Wobble(btnRewardedChapterEnd);
  PopIn(btnNoThanksChapterEnd, 0.4s).Eased(Ease::OutQuad).Delay(2s);
  DressInCurrentSkin(*chapterEndCharacter);
}

void LevelEndScreen::ClaimChapterReward() {
  // The overlay stays up for two more seconds after the coins are added; the disabled button keeps
  // a second tap from asking for another video in that time.
  btnRewardedChapterEnd->interactable = false;
  GameManager::AddCoins(kChapterReward);
  Start(&LevelEndScreen::ReturnToLobby, 2s);
}

Sequence LevelEndScreen::ReturnToLobby(Seconds delay) {
  co_await delay;
  BackToLobby();
}

REGISTER_COMPONENT(LevelEndScreen);

}  // namespace penny
