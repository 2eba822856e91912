#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/render/bitmap.h"
#include "platform/scene/node_arg.h"

namespace penny {

struct HarnessOptions {
  uint64_t seed = 1;
  /// Content folders laid over the shipped one; the first that has a file wins.
  std::vector<std::string> fixtures;
  /// The text of the user's settings file.
  std::string settings;
  /// A skin that the player has bought and put on before the launch; empty for none.
  std::string outfit;
  /// An SQLite file to keep the progress in, as the game does; empty for a store in memory.
  std::string storePath;
};

/// Something that the player was meant to do could not be done.
class HarnessError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The real game and content without a display, on an empty store (unless one is named) and a fake clock, worked as
/// a player works it.
/// The engine runs from the constructor on, so the store can be filled before the launch:
///
///     Harness game;
///     Prefs::SetInt("Coins", 250);
///     game.LaunchInto("Lobby");
///     game.Tap("btnStart");
///
/// Only one exists at a time. A name is a node's, or a path with gaps such as "levelEndScreen/btnNext"; among several
/// matches one that can be tapped wins, then one that is shown.
class Harness {
 public:
  static constexpr float kFrameSeconds = 1.F / 60;

  explicit Harness(HarnessOptions options = {});
  ~Harness();

  /// Starts as the executable does, and runs the first frame of the splash.
  void Launch();
  /// Starts as `penny --scene` does, and runs until `scene` has had its first frame.
  void LaunchInto(const std::string& scene);
  /// Quits and starts a new engine on the same store, `later` on the wall clock. Nothing is launched yet.
  void Restart(Seconds later = 1min);

  // Time. These are seconds on the wall, so they also pass under an ad and while the game is slowed.

  void Step(float seconds = kFrameSeconds);
  void Run(Seconds duration);
  /// False when the time ran out first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Seconds limit = 60s);
  /// Until the scene is loaded and the loading cover has lifted.
  void RunUntilScene(const std::string& scene, Seconds limit = 60s);
  /// Moves the wall clock on without running a frame.
  void SkipClock(Seconds duration);

  // Looking

  /// Null when there is none.
  static Node* Find(const std::string& name);
  template <class T = Node>
  static T& Get(const std::string& name);
  static bool IsShown(const std::string& name);
  static bool CanTap(const std::string& name);
  static std::string SceneName();
  /// The game as it stands, from the real renderer, at 540x960.
  Bitmap Screenshot();
  void SavePng(const std::string& path) { Screenshot().SavePng(path); }

  // Playing. A tap goes through the real input path and runs one frame.

  /// Waits up to `patience` for the node to be within reach; throws if it stays hidden, covered or off screen.
  void Tap(const std::string& name, Seconds patience = 20s);
  /// Throws unless it is within reach right now.
  void TapNow(NodeArg target);
  /// In canvas coordinates, whatever is there.
  void TapAt(Vec2 point);
  /// Waits for the choices and makes one: a slot number of the bar, or the tap method of a scene object.
  void Pick(const std::string& pick, Seconds patience = 60s);
  static bool IsAdShowing();
  /// Null unless an interstitial is up and can be closed by now.
  static Node* InterstitialCloseButton();
  /// Watches the video that is up or on its way to its end, or closes the interstitial. False when none came.
  bool FinishAd();

  // The log, since the harness was made

  struct LogLine {
    LogLevel level;
    std::string message;

    /// An error, other than the notes that the game writes at that level in the normal course of play.
    bool IsFault() const;
  };
  const std::vector<LogLine>& Logged() const;
  std::vector<std::string> Errors() const;
  bool HasLogged(const std::string& fragment) const;

 private:
  struct Machine;

  HarnessOptions options_;
  std::unique_ptr<Machine> machine_;
};

template <class T>
T& Harness::Get(const std::string& name) {
  Node* node = Find(name);
  if (node == nullptr) throw HarnessError("nothing is named '" + name + "'");
  if constexpr (std::is_same_v<T, Node>) {
    return *node;
  } else {
    T* component = node->Get<T>();
    if (component == nullptr) throw HarnessError("'" + node->Path() + "' lacks the component");
    return *component;
  }
}

}  // namespace penny
