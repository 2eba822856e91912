#pragma once

#include <string>
#include <vector>

#include "platform/render/art.h"

namespace penny {

/// A premium story: a few level scenes that are played one after another.
struct VIPLevel {
  int id = 0;
  std::vector<std::string> scenes;
  /// Not stored: after a restart an unfinished story begins again.
  int currentScene = 0;
  Art coverImage;
  /// A text key.
  std::string title;

  bool IsDone() const;
  void SetDone(bool done) const;
  /// Whether the current scene was ever won.
  bool CurrentSceneCompleted() const;
  void SetCurrentSceneCompleted(bool completed) const;
  const std::string& CurretSceneName() const;
};

/// {id: 1, title: STORY_WOODS, coverImage: covers#woods, scenes: [Sublevel32, Sublevel33]}
void Decode(const Data& data, VIPLevel& story, Node& scope);

}  // namespace penny
