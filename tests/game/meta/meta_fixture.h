#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "harness/harness.h"
#include "platform/sdk/social_events.h"
#include "platform/store/prefs.h"
#include "support/temp_folder.h"

namespace penny {

/// The real lobby, shops and screens, with levels that are won by tapping "win". Level 2 hides a lucky item; levels 3,
/// 4 and 5 give the exclusive pet, decoration and skin; level 6 teases the one premium story and ends a chapter.
class MetaTest : public testing::Test, private SocialEvents {
 protected:
  MetaTest();

  /// Launches as a returning player, and waits until a video is ready.
  void EnterLobby(int coins);
  /// Quits, and launches into the lobby again.
  void Restart();
  /// Plays `level` as the highest one unlocked.
  void EnterLevel(int level);

  /// Taps a lobby button or a tab, and waits until everything has settled.
  void Open(const std::string& button);
  void TapTile(const std::string& tile) { game.Tap(tile + "/btnSelect"); }
  void WatchVideo(const std::string& button);
  static std::string TextOf(const std::string& name);
  static std::string LabelOf(const std::string& tile) { return TextOf(tile + "/txtPrice"); }
  /// The name of the picture in an image; empty when it shows none.
  static std::string PictureIn(const std::string& image);
  static std::string SkinOf(const std::string& skeleton);

  /// Purchases and watched videos, as reported: "currency_spent sofa", "rv_complete sofa_reward".
  std::vector<std::string> reported;
  TempFolder content;
  Harness game;

 private:
  void Launch();

  void Initialize(Callback /*onComplete*/, std::function<void(bool)> /*onHideGame*/) override {}
  bool IsInitialized() const override { return true; }
  void ReportActivation() override {}
  void Send(const std::string& event, const EventParameters& parameters) override;
};

}  // namespace penny
