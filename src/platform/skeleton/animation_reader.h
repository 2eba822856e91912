#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/skeleton/pose_reader.h"

namespace penny {

/// Turns the animations of a rig's libraries into tracks. They build on one another by name, in any order; a later
/// definition replaces an earlier one, and may build on it.
class AnimationReader {
 public:
  AnimationReader(Rig& rig, PoseReader& poses) : rig_(rig), poses_(poses) {}

  void AddLibrary(const Data& library);
  /// Fills in the rig's animations.
  void ReadAll();

 private:
  struct Definition {
    Data data;
    std::optional<Animation> animation;
    bool isOpen = false;
  };

  const Animation& Named(const Data& name);
  Animation Read(const std::string& name, const Data& data);
  void ReadKeys(const Data& keys, const ChannelValues& constants, Animation& animation);
  void ReadSways(const Data& sways, Animation& animation) const;
  /// The bones and slots that `entries` sets, the poses and the face that it names included.
  ChannelValues ReadValues(const Data& entries, const ChannelValues& overPoses = {});
  /// "cheer" is that animation's first pose, and "cheer@end" or "cheer@0.4" a later one.
  void AddPose(const Data& name, ChannelValues& values);

  Rig& rig_;
  PoseReader& poses_;
  std::map<std::string, std::vector<Definition>> definitions_;
};

}  // namespace penny
