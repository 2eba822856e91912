#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/skeleton/rig.h"

namespace penny {

/// Channels and the values given to them.
using ChannelValues = std::vector<std::pair<size_t, float>>;

/// Reads what the files say of single bones and slots, and collects the rig's attachments on the way.
class PoseReader {
 public:
  explicit PoseReader(Rig& rig) : rig_(rig) {}

  /// Lets the pictures of these drawings be named by their bare ids. Later sheets win.
  void AddSheets(const Data& sheets);

  /// `head: 10`, `handNear: [120, 300]`, `propNear: props/tools#magnet` or `hips: {y: -20, scale: 1.1}`.
  void Read(const std::string& part, const Data& value, ChannelValues& values);
  /// The channels that `property` of the bone or slot `part` stands for; `place` holds the value given to them, which
  /// must suit them.
  std::vector<size_t> Channels(const std::string& part, const std::string& property, const Data& place) const;

  /// "props/tools#magnet", an id in the rig's sheets, or "none".
  Art LoadPicture(const Data& name) const;
  /// The index of the attachment with this name, added when it is new.
  size_t Attachment(const Data& name);

 private:
  void ReadPosition(size_t bone, const Data& position, bool isAbsolute, ChannelValues& values) const;
  size_t SlotNamed(const std::string& name, const Data& place) const;

  Rig& rig_;
  std::map<std::string, std::string> sheetOfId_;
};

}  // namespace penny
