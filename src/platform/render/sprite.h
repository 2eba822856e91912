#pragma once

#include "platform/render/renderer.h"

namespace penny {

/// A picture with its pivot on the node.
class Sprite final : public Renderer {
 public:
  Sprite() { SetMainField(sprite); }

  Field<Art> sprite{this, "sprite", {}};

  void Draw(Painter& painter) override { painter.Draw(sprite, {}, colors::kWhite); }
};

}  // namespace penny
