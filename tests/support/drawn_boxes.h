#pragma once

#include <vector>

#include "platform/render/polygon.h"
#include "platform/render/renderer.h"

namespace penny {

/// The box around each thing that `renderer` draws, in pixels of its node's space.
inline std::vector<Box> BoxesDrawnBy(Renderer& renderer) {
  struct Recorder final : Painter {
    void Add(Art art, std::span<const Vec2> polygon, const Affine& placement, Color /*tint*/,
             Blend /*blend*/) override {
      boxes.push_back(placement.Bounds(polygon.empty() ? art.Bounds() : Intersection(BoundsOf(polygon), art.Bounds())));
    }
    std::vector<Box> boxes;
  } recorder;
  renderer.Draw(recorder);
  return recorder.boxes;
}

}  // namespace penny
