#pragma once

#include "platform/render/art.h"
#include "platform/scene/field.h"

namespace penny {

class Button;
class CanvasGroup;
class CoinBar;
class Image;
class Particles;
class Rect;
class Skeleton;
class Text;

/// The overlay at the end of a level, with three faces: the win panel, the continue offer and the chapter end.
class LevelEndScreen final : public Component {
 public:
  LevelEndScreen();
  ~LevelEndScreen() override;

  // For tools that watch the game.
  static inline Event<> won;
  /// The level is about to restart.
  static inline Event<> lost;
  static inline Event<> continueOffered;

  Ref<CanvasGroup> layout{this, "layout"};
  Ref<CoinBar> coinBar{this, "coinBar"};
  Ref<Button> btnBack{this, "btnBack"};

  Ref<Node> endScreen{this, "endScreen"};
  Ref<Image> imgEnd{this, "imgEnd"};
  Field<Art> spriteSuccess{this, "spriteSuccess"};
  Field<Art> spriteFail{this, "spriteFail"};
  Ref<Image> imgCharacterEnd{this, "imgCharacterEnd"};
  Field<Art> characterSuccess{this, "characterSuccess"};
  Field<Art> characterFail{this, "characterFail"};
  Ref<Skeleton> levelEndCharacter{this, "levelEndCharacter"};
  Ref<Particles> confetti{this, "confetti"};
  Ref<Node> skinProgressArea{this, "skinProgressArea"};
  Ref<Image> nextSkinProgress{this, "nextSkinProgress"};
  Ref<Text> nextSkinProgressAmount{this, "nextSkinProgressAmount"};
  Ref<Button> btnRewarded{this, "btnRewarded"};
  Ref<Button> btnNext{this, "btnNext"};
  Ref<Button> btnReplay{this, "btnReplay"};
  Ref<Button> btnRetry{this, "btnRetry"};

  Ref<Rect> gameOver{this, "gameOver"};
  Ref<Node> continueScreen{this, "continueScreen"};
  Ref<Image> continueProgress{this, "continueProgress"};
  Ref<Text> txtContinueRemaining{this, "txtContinueRemaining"};
  Ref<Button> btnPayToContinue{this, "btnPayToContinue"};
  Ref<Button> btnRewardedContinue{this, "btnRewardedContinue"};
  Ref<Button> btnNoThanksContinue{this, "btnNoThanksContinue"};

  Ref<Node> chaperEndScreen{this, "chaperEndScreen"};
  Ref<Text> txtChapterStoryEnd{this, "txtChapterStoryEnd"};
  Ref<Skeleton> chapterEndCharacter{this, "chapterEndCharacter"};
  Ref<Button> btnRewardedChapterEnd{this, "btnRewardedChapterEnd"};
  Ref<Button> btnNoThanksChapterEnd{this, "btnNoThanksChapterEnd"};

  /// The index of the scene of the level that ended.
  int currentSubLevel = 0;

  void Show();
  void Hide();

  // Winning
  void Success(int subLevel);
  void Add4xRewardedCoins();
  void OnClickReplay();

  // Losing, which always ends in a continue or a restart
  void Fail(int subLevel);
  void OnClickRetry(int subLevel);
  void ShowContinue(int subLevel);
  void ContinueWithCoin();
  void ContinueWithRewarded();
  void Continue();

  // Going on
  void OnClickNext();
  void ChapterEnd();
  void ShowChapterEnd();

 private:
  /// When the end-of-level interstitial may come; the values are those of `interstitial_endoflevel`.
  enum class AdMoment { Opening = 0, Leaving = 1 };

  void OnCreate() override;
  void OnDeactivate() override;

  /// Turns the overlay on with this face, or with none.
  void Open(const Node* face, Seconds fadeDelay = 0s);
  void SwitchTo(const Node* face);
  void BackToLobby();
  static void MayShowInterstitial(AdMoment moment);
  static void DressInCurrentSkin(Skeleton& penny);

  Sequence DisplayLevelRewards();
  Sequence AdvanceSkinProgress();
  Sequence DisplayRewarded();
  void ShowSkinProgress(int percent);

  Sequence ShowContinueTimer();
  Sequence ContinueCor();
  void PutAwayGameOver();

  void GoOnInStory(bool isLastScene);
  void ClaimChapterReward();
  Sequence ReturnToLobby(Seconds delay);

  float gameOverRestingY_ = 0;
};

}  // namespace penny
