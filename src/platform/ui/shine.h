#pragma once

#include "platform/render/renderer.h"

namespace penny {

/// A streak of light that sweeps over its node's `Rect` again and again.
class Shine final : public Renderer {
 public:
  Shine() { SetMainField(playing); }

  Field<bool> playing{this, "playing", false};
  /// Of the rounded rectangle to which the streak keeps.
  Field<float> cornerRadius{this, "cornerRadius", 44};

  /// Starts with a sweep.
  void Play();
  void Stop() { playing = false; }

  void Draw(Painter& painter) override;

 private:
  double startTime_ = 0;
};

}  // namespace penny
