#pragma once

#include <utility>
#include <vector>

#include "platform/skeleton/rig.h"

namespace penny {

/// Channels and the values given to them.
using ChannelValues = std::vector<std::pair<size_t, float>>;

/// Reads what the files say of single bones and slots, and collects the rig's attachments on the way.
class PoseReader {
 public:
  /// `sheet` is the drawing that holds the pictures named by a bare id.
  PoseReader(Rig& rig, Data sheet) : rig_(rig), sheet_(std::move(sheet)) {}

  /// `head: 10`, `handNear: [120, 300]`, `propNear: props/tools#magnet` or `hips: {y: -20, scale: 1.1}`.
  void Read(const std::string& part, const Data& value, ChannelValues& values);
  /// The channels that `property` of the bone or slot `part` stands for.
  std::vector<size_t> Channels(const std::string& part, const std::string& property, const Data& place) const;

  /// "props/tools#magnet", an id in the rig's sheet, or "none".
  Art LoadPicture(const Data& name) const;
  /// The index of the attachment with this name, added when it is new.
  size_t Attachment(const Data& name);

 private:
  void ReadPosition(size_t bone, const Data& position, bool isAbsolute, ChannelValues& values) const;
  size_t SlotNamed(const std::string& name, const Data& place) const;

  Rig& rig_;
  Data sheet_;
};

}  // namespace penny
