#pragma once

#include <memory>
#include <string>

#include "platform/render/art.h"
#include "platform/render/display.h"

struct SDL_Renderer;
struct SDL_Window;

namespace penny {

struct WindowOptions {
  std::string title;
  /// Reduced if the desktop is too small for it.
  PixelSize size{540, 960};
  /// Needs no display, and shows on none.
  bool offscreen = false;
};

/// A resizable window that shows the portrait screen as large as will fit, between bars of ink.
class Window final : public Display {
 public:
  /// Throws a one-line `std::runtime_error` when there is no display or no OpenGL.
  explicit Window(const WindowOptions& options);

  SDL_Window* Handle() const { return window_.get(); }
  void SetIcon(Art art);
  /// From the coordinates of mouse events to the pixels of the 1080x1920 screen, from its middle and with y up.
  Vec2 ToScreen(Vec2 windowPoint) const;

  /// Puts what has been drawn on view.
  void Show();
  /// What has been drawn and not yet shown, without the bars.
  Bitmap ReadPixels() const;

  PixelSize Size() const override;
  std::unique_ptr<Texture> CreateTexture(PixelSize size) override;
  void Clear() override;
  void DrawTriangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices) override;

 private:
  struct Video {
    explicit Video(bool offscreen);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  /// Bars included.
  PixelSize OuterSize() const;

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  bool hasReportedRefusedDrawing_ = false;
};

}  // namespace penny
