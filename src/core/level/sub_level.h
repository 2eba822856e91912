#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/level/animation_names.h"
#include "core/level/selectable.h"
#include "core/level/skeleton_extensions.h"

namespace penny {

/// The base of every level: one to three scenes, each ending in a pick. A level's scene file holds exactly one.
class SubLevel : public Component, protected AnimationNames {
 public:
  static inline Event<bool> sublevelCompleted;

  Field<int> subLevelCount{this, "subLevelCount", 1, {1, 3}};
  /// The tappable objects of each scene.
  Field<std::vector<SelectableList>> subLevelChoices{this, "subLevelChoices", {}};
  /// The group of tappable objects in use.
  Field<std::vector<Handle<Selectable>>> choices{this, "choices", {}};
  Field<bool> isVipLevel{this, "isVipLevel", false};
  Field<bool> isEndOfVipStory{this, "isEndOfVipStory", false};
  Field<bool> isEndOfChapter{this, "isEndOfChapter", false};
  /// Next leads into the teaser of a premium story.
  Field<bool> vipAtEnd{this, "vipAtEnd", false};
  /// The same node has an `ExclusiveReward`.
  Field<bool> hasExclusiveReward{this, "hasExclusiveReward", false};

  /// The index of the scene being played.
  int currentSublevel = 0;

  virtual void Play() {}
  /// Offers to replay the scene for coins or a video.
  virtual void ShowContinue();
  virtual void Success();
  /// Restarts the level.
  virtual void Fail();
  /// A continue has been paid for. Unless a level says otherwise, it clears the mark and starts the lost scene again:
  /// the second or the third that `NameScenes` names.
  virtual void Previous();
  /// The video of a rewarded choice has been watched.
  virtual void VideoRewardChoice() {}
  virtual void SkipIntro() {}
  /// The player has left the win panel of a `vipAtEnd` level: play the teaser.
  virtual void CheckOutVIPLevel() {}

  /// The level's number, or -1 in a premium story.
  int LevelId() const;
  /// True if a video's reward that arrives now is the pick; false when the player has picked something else since.
  static bool ClaimVideoReward();

  // NOLINTNEXTLINE(readability-identifier-naming): it is called like a function
  static constexpr auto SetAnimationState = SkeletonExtensions::SetAnimationState;
  /// Both take a scene's index, or -1 for the group in use.
  void HighlightChoices(int subLevel);
  void StopHighlights(int subLevel);

 protected:
  void OnLoad(const Data& values) override;
  /// Puts the stored skin on the heroine, hidden or not, shows the level display and starts the first scene.
  void OnFirstFrame() override;
  /// After the heroine has put on her skin, so that a level can dress her otherwise.
  int FirstFrameOrder() const override { return 1; }
  void OnDestroy() override;

  /// How each scene starts, in order: a sequence to start or a method to call. Called from the constructor.
  template <class... Starts>
  void NameScenes(Starts... starts) {
    sceneStarts_ = {Call(starts)...};
  }

  // The progress display. Without an index, the scene is the current one.

  /// The level's number and an empty mark for each scene.
  void DisplayProgress() const;
  void MarkRight() const { MarkRight(currentSublevel); }
  void MarkWrong() const { MarkWrong(currentSublevel); }
  static void MarkRight(int subLevel);
  static void MarkWrong(int subLevel);
  void MarkRightAndAdvance() { MarkRight(currentSublevel++); }
  void ClearMark() const;

  // The usual close of an outcome: its mark, the choice bar away, a pause, and then the end. An outcome that closes
  // in another order writes the steps out.

  /// A right pick before the last scene, and the start of the next one.
  Sequence RightThenNextScene(Seconds pause = 1s) {
    return Close([this] { MarkRightAndAdvance(); }, [this] { sceneStarts_.at(currentSublevel)(); }, pause);
  }
  /// A right pick in the last scene, and the win.
  Sequence RightThenSuccess(Seconds pause = 1s) {
    return Close([this] { MarkRight(); }, [this] { Success(); }, pause);
  }
  /// A wrong pick, and the restart.
  Sequence WrongThenFail(Seconds pause = 1s) {
    return Close([this] { MarkWrong(); }, [this] { Fail(); }, pause);
  }
  /// A wrong pick, and the offer to play the scene again.
  Sequence WrongThenContinue(Seconds pause = 1s) {
    return Close([this] { MarkWrong(); }, [this] { ShowContinue(); }, pause);
  }

  // Objects that are tapped in the scene

  /// Lets a `choice` of the scene file name the outcome. Called from the constructor.
  void ExposeChoice(std::string name, auto outcome) {
    Expose(std::move(name), [level = Handle(this), start = Call(outcome)] {
      if (level) level->OnChoiceTapped();
      start();
    });
  }
  /// Ends the offer, before the outcome starts.
  virtual void OnChoiceTapped() { StopHighlights(-1); }

  // The choice bar: `Offer({Picture(gunSprite, &Sublevel3::GunCor), ForVideo(pepperSprite)})`.
  // An outcome is a sequence to start or a method to call.

  struct Choice {
    Art picture;
    /// A key of the strings resource; shown as it stands when `isLiteral`.
    std::string answer;
    bool isLiteral = false;
    Callback onPick;
    bool isRewarded = false;
  };
  Choice Picture(Art picture, auto outcome) { return {.picture = picture, .onPick = Call(outcome)}; }
  Choice Answer(std::string key, auto outcome) { return {.answer = std::move(key), .onPick = Call(outcome)}; }
  /// For a text that is no key, such as " + ".
  Choice AnswerLiterally(std::string text, auto outcome) {
    return {.answer = std::move(text), .isLiteral = true, .onPick = Call(outcome)};
  }
  /// Costs a video, whose reward calls `VideoRewardChoice` and then the outcome, if there is one.
  static Choice ForVideo(Art picture) { return {.picture = picture, .isRewarded = true}; }
  Choice ForVideo(Art picture, auto outcome) {
    return {.picture = picture, .onPick = Call(outcome), .isRewarded = true};
  }
  /// Fills the slots from the left and shows the bar.
  void Offer(std::initializer_list<Choice> offered) const;
  static void HideBar();

  // The other screens

  static void ShowSkip(Callback onSkip);
  static void HideSkip();
  /// Opens the offer of the premium story with this index.
  static void OfferPremiumStory(int index);

 private:
  void SetSelectable(int subLevel, bool isSelectable);
  static Sequence Close(Callback mark, Callback end, Seconds pause);

  std::vector<Callback> sceneStarts_;
};

}  // namespace penny
