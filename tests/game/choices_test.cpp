/*
 * Tests how a choice is put to the player and taken: through objects in the scene, the bar of
 * slots and rewarded videos. The fixture launches the Rehearsal level, taps its introduction away
 * and collects the outcomes of marks in `marks`, which the tests compare with what their taps
 * should have caused. Tests of the bar first call ReachTheBar, which plays through the
 * scene-object choice before it.
 */
#include "core/audio/audio_manager.h"
#include "core/game_manager.h"
#include "core/level/level_display.h"
#include "core/level/pick_gate.h"
#include "core/level/selectable_buttons.h"
#include "core/level/staging.h"
#include "core/level/sub_level.h"
#include "platform/render/draw_list.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/rect.h"
#include "rehearsal.h"

namespace penny {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Choices : public ::testing::Test, public Trackable {
 protected:
  Choices() {
    // Subscribed before the launch, so that marks made while the level starts are caught too.
    LevelDisplay::markSet.Subscribe(this, [this](int /*scene*/, bool isWin) { marks.push_back(isWin); });
    game.LaunchInto("Rehearsal");
    game.Tap("tapToSkip");
  }

  // The key leaves a mark of its own, which is dropped here so that a test sees the marks of the
  // bar alone.
  void ReachTheBar() {
    game.Pick("Key");
    game.Run(3s);
    marks.clear();
  }

  static bool IsTinted(const std::string& slot) { return *Harness::Get<Image>(slot).color == colors::kYellow; }
  static SelectableButtons& Bar() { return Harness::Get<SelectableButtons>("selectableButtons"); }

  Harness game{WithRehearsal()};
  std::vector<bool> marks;
};

TEST_F(Choices, ASceneObjectStandsInForItsCounterpartUntilItIsPicked) {
  game.Run(0.2s);
  const Node& choice = Harness::Get("keyChoice");
  EXPECT_FALSE(Harness::IsShown("level/key"));
  EXPECT_GT(choice.localScale.x, 1.02);

  // Beside the small picture, and far from its pivot.
  game.TapAt({330, -170});
  EXPECT_THAT(marks, ElementsAre(true));
  EXPECT_TRUE(Harness::IsShown("level/key"));
  EXPECT_FALSE(choice.IsActive());
  // The choice was above 1.02 while it waited, so exactly 1 shows that its growth was undone and
  // not just frozen.
  EXPECT_EQ(choice.localScale, Vec3(1));

  game.Tap("rockChoice");
  EXPECT_THAT(marks, ElementsAre(true));
}

TEST_F(Choices, TheHandKeepsItsSizeAndStaysOnScreen) {
  Node& choice = Harness::Get("keyChoice");
  // Builds a fresh list on each call, so the result follows the current camera and choice.
  const auto drawnHand = [&] {
    DrawList list;
    list.Build();
    return *std::ranges::find_if(list.Items(), [&](const DrawItem& item) {
      return item.node->Parent() == &choice && item.art.Name() == "ui/stage#hand";
    });
  };
  const float size = drawnHand().magnification;
  Camera::Main().orthographicSize = 20;
  choice.localRotation.y = 180;
  for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
    // In a view 10 wide centred on the origin, 0.47 puts the choice at 4.7, just inside the edge
    // at 5, where a hand at a fixed offset could stick out.
    choice.SetPosition(Vec3(corner * Camera::Main().View().Size() * 0.47F, 0));
    game.Run(0.2s);
    const DrawItem hand = drawnHand();
    const Box bounds = hand.toScreen.Bounds(hand.art.Bounds());
    EXPECT_NEAR(hand.magnification, size, 0.01);
    EXPECT_TRUE(kScreenBox.Contains(bounds.min) && kScreenBox.Contains(bounds.max)) << corner.x << ", " << corner.y;
  }
}

TEST_F(Choices, TheBarTakesOnePickAnOffer) {
  ReachTheBar();
  // The first tap settles the offer; the repeat and the other slots are ignored, and slot2, which
  // would open a video, opens none.
  for (const char* slot : {"slot0", "slot0", "slot1", "slot2"}) game.Tap(slot);
  EXPECT_THAT(marks, ElementsAre(false));
  EXPECT_FALSE(Harness::IsAdShowing());
  EXPECT_TRUE(IsTinted("slot0"));
  EXPECT_FALSE(IsTinted("slot1"));
}

TEST_F(Choices, AVideoIsThePickOnlyOnceItsRewardArrives) {
  ReachTheBar();
  game.Tap("slot2");
  // Closing the ad early brings no reward, so the offer stays open and the same slot can be tapped
  // again.
  game.Tap("closeAd");
  game.Run(1s);
  EXPECT_THAT(marks, IsEmpty());
  EXPECT_FALSE(IsTinted("slot2"));

  game.Tap("slot2");
  ASSERT_TRUE(game.FinishAd());
  game.Tap("slot0");
  EXPECT_THAT(marks, ElementsAre(true));
  EXPECT_TRUE(IsTinted("slot2"));
}

TEST_F(Choices, ALateRewardStartsNothing) {
  auto& gate = Service<PickGate>();
  ASSERT_TRUE(gate.RequestVideo());
  // A pick made while the video is pending wins, and the later claim finds the offer taken.
  ASSERT_TRUE(gate.Pick());
  EXPECT_FALSE(gate.Claim());

  gate.Open();
  ASSERT_TRUE(gate.RequestVideo());
  ASSERT_TRUE(gate.Pick());
  gate.Open();
  EXPECT_FALSE(gate.Claim()) << "the video belongs to the offer before";
  EXPECT_TRUE(gate.IsOpen());
}

TEST_F(Choices, AnOfferLeavesNothingOfTheOneBefore) {
  ReachTheBar();
  EXPECT_TRUE(Harness::IsShown("slot2/playIcon"));
  Bar().Hide();
  // Slot 1 is left unset to show that its earlier content goes, and the long label has to fit its
  // plate.
  for (const int slot : {0, 2}) Bar().SetTextButton(slot, "Slow down and give way to the ducklings", {}, false, false);
  Bar().Show();
  game.Run(0.5s);

  EXPECT_FALSE(Harness::IsShown("slot1"));
  EXPECT_FALSE(Harness::IsShown("slot2/playIcon"));
  EXPECT_FALSE(Harness::IsShown("slot2/rays"));
  EXPECT_FALSE(Harness::Get<Text>("slot2/label").Overflows());
  EXPECT_FLOAT_EQ(ScreenPointOf(Harness::Get("slot0")).x, -ScreenPointOf(Harness::Get("slot2")).x);
  game.Tap("slot0");
  EXPECT_THAT(marks, IsEmpty());
}

TEST_F(Choices, ASignOrANumberSitsOnAPlateOfAPicturesSize) {
  ReachTheBar();
  const auto widthOf = [](const char* slot) { return Harness::Get<Rect>(slot).size->x; };
  const float pictureWidth = widthOf("slot0");
  const auto offer = [&](const char* first, const char* second) {
    Bar().Hide();
    Bar().SetTextButton(0, first, {}, false, false);
    Bar().SetTextButton(1, second, {}, false, false);
    Bar().Show();
    game.Run(0.5s);
  };

  offer(" - ", " 12 ");
  EXPECT_EQ(widthOf("slot0"), pictureWidth);
  EXPECT_EQ(widthOf("slot1"), pictureWidth);
  // One longer label widens both plates, so the sign beside it no longer keeps to the width of a
  // picture.
  offer(" - ", "Give way");
  EXPECT_GT(widthOf("slot0"), pictureWidth);
  EXPECT_EQ(widthOf("slot0"), widthOf("slot1"));
}

TEST_F(Choices, LeavingALevelWithdrawsItsOfferAndSilencesIt) {
  ReachTheBar();
  PlayLoop(Clips::Fan);
  PlayFootsteps();
  PlayScreams();
  const AudioManager& audio = *AudioManager::instance;
  ASSERT_TRUE(audio.source_loop->IsPlaying() && audio.characterFootStepsSource->IsPlaying());

  GameManager::Instance->LoadLobby();
  game.RunUntilScene("Lobby");
  EXPECT_FALSE(Service<PickGate>().IsOpen());
  EXPECT_FALSE(Harness::IsShown("selectableButtons"));
  EXPECT_FALSE(audio.source_loop->IsPlaying());
  EXPECT_FALSE(audio.characterFootStepsSource->IsPlaying());
  // Five seconds give a scream that is still due the time to start.
  game.Run(5s);
  EXPECT_FALSE(audio.femaleScreamSource->IsPlaying()) << "the screams go on after the level";
}

}  // namespace
}  // namespace penny
