#pragma once

#include "platform/desktop/window.h"
#include "platform/render/presenter.h"

namespace penny {

/// Takes pictures of the running game with the real renderer, and needs no display. It serves any number of engines in
/// turn.
class Capture {
 public:
  explicit Capture(PixelSize size = {540, 960}) : window_({.size = size, .offscreen = true}) {}

  /// The world and the canvases as they are now.
  Bitmap Frame() {
    presenter_.Draw();
    return window_.ReadPixels();
  }

  /// Provide it as the `ScenePreparer` to rasterise as the game does; otherwise each frame rasterises what it lacks.
  Presenter& Preparer() { return presenter_; }

 private:
  Window window_;
  Presenter presenter_{window_, Presenter::Purpose::Stills};
};

}  // namespace penny
