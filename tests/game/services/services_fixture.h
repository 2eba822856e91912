#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/level/sub_level.h"
#include "harness/harness.h"
#include "support/temp_folder.h"

namespace penny {

/// A level of two scenes that tests drive by hand. Its one choice costs a video.
class VideoLevel final : public SubLevel {
 public:
  /// What the reward has set off, in order.
  std::vector<std::string> calls;

  VideoLevel() { NameScenes(&VideoLevel::OfferTheVideo); }

  void VideoRewardChoice() override { calls.emplace_back("VideoRewardChoice"); }
  void Previous() override { calls.emplace_back("Previous"); }
  using SubLevel::MarkRight;

 private:
  Field<Art> picture_{this, "picture"};

  void OfferTheVideo() { Offer({ForVideo(picture_, &VideoLevel::Outcome)}); }
  void Outcome() { calls.emplace_back("callback"); }
};

/// The real game with a data folder, in which every level is a `VideoLevel`. The scene "PremiumVideoLevel" is one too.
class ServicesTest : public testing::Test {
 protected:
  ServicesTest();

  /// As a returning player; runs until the ads have had the chance to load.
  void Start(const std::string& scene = "Lobby");
  /// The same installation, with the shipped settings and nothing launched.
  void Restart();
  /// A new installation.
  void Reinstall();
  static void Set(const std::string& settings);
  static VideoLevel& Level();

  /// The lines of `journal`.jsonl that contain `fragment`, without their JSON: `Level Failed {Level: 7 - 2}`.
  std::vector<std::string> Recorded(const std::string& journal, const std::string& fragment = "") const;
  std::string Raw(const std::string& file) const;

  TempFolder content;
  TempFolder data;
  Harness game;
};

}  // namespace penny
