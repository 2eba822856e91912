#pragma once

#include "platform/render/art.h"
#include "platform/render/text.h"
#include "platform/scene/field.h"
#include "platform/ui/image.h"

namespace penny {

/// The heads-up display of a level: its number and the next, a mark for each scene, and the pop-up after a pick.
class LevelDisplay final : public Component {
 public:
  /// A scene's index, and whether its pick was right.
  static inline Event<int, bool> markSet;

  /// The first child of each bar is its mark.
  Refs<Image> subLevelProgressBars{this, "subLevelProgressBars"};
  Ref<Text> txtCurrentLevel{this, "txtCurrentLevel"};
  Ref<Text> txtNextLevel{this, "txtNextLevel"};
  /// What a marked bar is tinted with.
  Field<Color> correctColor{this, "correctColor"};
  Field<Color> wrongColor{this, "wrongColor"};
  Field<Art> correctSprite{this, "correctSprite"};
  Field<Art> wrongSprite{this, "wrongSprite"};
  Field<Art> correct{this, "correct"};
  Field<Art> wrong{this, "wrong"};
  Ref<Image> imgResult{this, "imgResult"};

  /// A negative `level` shows no numbers.
  void DisplayCurrent(int level, int subLevelCount);
  /// Marks the scene. A right pick is also reported, and before the last scene may bring an interstitial.
  void SetProgress(int subLevel, bool isWin);
  void ResetProgress(int subLevel);
  void Hide();

 private:
  Image& MarkOf(int subLevel) const;
  void LayOutBars();
  void OnSceneWon(int subLevel) const;
  void PopUpResult(bool isWin);

  int currentSubLevelCount_ = 0;
};

}  // namespace penny
