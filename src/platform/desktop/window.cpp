/*
 * Opens an SDL window with an OpenGL renderer and draws textured triangles into the largest
 * centred rectangle that has the portrait screen's shape. A frame begins with `Clear`, which sets
 * the viewport that the drawing and `ReadPixels` depend on, goes on through `DrawTriangles`, and
 * ends with `Show`. Pixels are 32-bit ARGB with colours premultiplied by alpha; the icon alone is
 * converted back. Failing to start video, to create the window, renderer or a texture, or to read
 * a frame throws with SDL's message, while a refused draw call is only logged.
 */
#include "platform/desktop/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <glm/common.hpp>
#include <stdexcept>

#include "platform/base/log.h"
#include "platform/render/picture.h"

namespace penny {
namespace {

constexpr PixelSize kSmallestSize{180, 320};
constexpr int kIconSide = 128;
constexpr int kBytesPerPixel = 4;

// Must directly follow the SDL call that failed, since another failing call would replace the
// message it reads.
[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

class SdlTexture final : public Texture {
 public:
  SdlTexture(SDL_Renderer* renderer, PixelSize size)
      : handle_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                SDL_DestroyTexture) {
    if (!handle_) Fail("cannot create a texture");
    // The colour already contains its alpha, so it is added whole: result = source + target * (1 -
    // source alpha). White at half alpha is stored as 0x80808080 and gives 0x80 over black;
    // ordinary blending would multiply by alpha again and give 0x40.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(Handle(), premultiplied);
    SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
  }

  SDL_Texture* Handle() const { return handle_.get(); }

  // `corner` is the top left of the area in texture pixels. Rows are packed without padding, so a
  // bitmap 100 pixels wide has a pitch of 400 bytes.
  void Write(PixelSize corner, const Bitmap& bitmap) override {
    const SDL_Rect area{corner.x, corner.y, bitmap.size.x, bitmap.size.y};
    SDL_UpdateTexture(Handle(), &area, bitmap.pixels.data(), bitmap.size.x * kBytesPerPixel);
  }

 private:
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> handle_;
};

SDL_Window* Open(const WindowOptions& options) {
  PixelSize size = options.size;
  SDL_Rect desktop{};
  if (!options.offscreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    constexpr int kTitleBar = 48;
    // Only the height is fitted, and the width follows in proportion: 540x960 on a desktop with
    // 768 usable rows becomes 405x720. The inner `min` keeps the lower bound from passing the
    // upper one when the requested height is below 320, as `std::clamp` requires.
    const int height = std::clamp(desktop.h - kTitleBar, std::min(kSmallestSize.y, size.y), size.y);
    size = {size.x * height / size.y, height};
  }
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                        size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) Fail("cannot open a window");
  // An offscreen window gets no minimum, so a smaller size stays as requested.
  if (!options.offscreen) SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
  return window;
}

/// Naming the driver keeps SDL from its software renderer, which cannot blend premultiplied colours.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
  // SDL reads these hints while it creates the renderer, so they have to be set first.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (renderer == nullptr) Fail("cannot start OpenGL");
  return renderer;
}

// Divides the alpha out of each channel: 0x80400000 has alpha 128 and red 64, and 64 * 255 / 128 =
// 127 gives 0x807F0000. No channel may exceed alpha, or its quotient would pass 255 and spill into
// the next channel. Zero alpha returns early, as it cannot be divided by.
uint32_t Unpremultiplied(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0) return 0;
  const auto channel = [&](int shift) { return ((pixel >> shift) & 0xFF) * 255 / alpha << shift; };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

Window::Video::Video(bool offscreen) {
  // Left to choose, SDL would settle for a driver that shows nothing, and the game would run unseen.
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if (offscreen) {
    driver = "offscreen";
  } else if (driver == nullptr || *driver == '\0') {
    driver = SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11";
  }
  // An ordinary hint yields to the SDL_VIDEODRIVER variable. The override priority lets
  // "offscreen" win over it.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, std::string(driver).c_str(), SDL_HINT_OVERRIDE);
  // A tool has no event loop, so Ctrl+C must end it the usual way.
  if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display to open a window on");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// The members are built in the order of their declaration, each needing the one before, and
// destroyed in reverse. If a later step throws, the earlier ones are released.
Window::Window(const WindowOptions& options)
    : video_(options.offscreen),
      window_(Open(options), SDL_DestroyWindow),
      renderer_(CreateRenderer(Handle(), !options.offscreen), SDL_DestroyRenderer) {}

void Window::SetIcon(Art art) {
  const Box bounds = art.Bounds();
  // Half the longer side, so that the painted area is a square and the art is not stretched:
  // bounds of 200x100 are painted from a 200x200 square around the same centre.
  const float reach = std::max(bounds.Size().x, bounds.Size().y) / 2;
  Bitmap icon{PixelSize(kIconSide)};
  art.Source().Paint({bounds.Center() - reach, bounds.Center() + reach}, icon);
  std::ranges::transform(icon.pixels, icon.pixels.begin(), Unpremultiplied);
  // The surface borrows the pixels of `icon`, which must outlive it. SDL keeps its own copy for
  // the window, so both can go afterwards.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), kIconSide, kIconSide, 32,
                                                            kIconSide * kBytesPerPixel, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetWindowIcon(Handle(), surface);
  SDL_FreeSurface(surface);
}

PixelSize Window::OuterSize() const {
  PixelSize size{};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

PixelSize Window::Size() const {
  const Vec2 room = Vec2(OuterSize()) / kScreenSize;
  // The tighter direction decides: an output of 1920x1080 has room for 1.78 and 0.5625 of the
  // screen, which gives 608x1080. The floor of one pixel keeps `ToScreen` from dividing by zero.
  return glm::max(glm::round(kScreenSize * std::min(room.x, room.y)), 1.F);
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
  // On a high-DPI display, events count in larger units than pixels.
  PixelSize inEventUnits{};
  SDL_GetWindowSize(Handle(), &inEventUnits.x, &inEventUnits.y);
  // Taken as a fraction of the window first, so the units cancel out. In a 540x960 window the top
  // right corner (540, 0) becomes (0.5, -0.5), then (270, -480) in pixels, and finally (540, 960)
  // on the screen. Points on the bars land outside the screen's range.
  const Vec2 fromMiddle = (windowPoint / Vec2(inEventUnits) - 0.5F) * Vec2(OuterSize());
  return fromMiddle / Vec2(Size()) * kScreenSize * Vec2(1, -1);
}

std::unique_ptr<Texture> Window::CreateTexture(PixelSize size) {
  return std::make_unique<SdlTexture>(renderer_.get(), size);
}

void Window::Clear() {
  const PixelSize size = Size();
  const PixelSize corner = (OuterSize() - size) / 2;
  const SDL_Rect viewport{corner.x, corner.y, size.x, size.y};
  SDL_RenderSetViewport(renderer_.get(), &viewport);
  const auto byte = [](float channel) { return static_cast<Uint8>(SDL_lroundf(channel * 255)); };
  SDL_SetRenderDrawColor(renderer_.get(), byte(colors::kInk.r), byte(colors::kInk.g), byte(colors::kInk.b), 255);
  // SDL clears the whole target whatever the viewport, and this is what paints the bars.
  SDL_RenderClear(renderer_.get());
}

// Needs at least one vertex, and a texture made by `CreateTexture`, as the cast is unchecked. SDL
// reads positions, colours and texture points straight from the vertices, stepping by
// `sizeof(Vertex)`.
void Window::DrawTriangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  const Vertex& first = vertices.front();
  const int failed = SDL_RenderGeometryRaw(
      renderer_.get(), static_cast<const SdlTexture&>(texture).Handle(), &first.position.x, sizeof(Vertex),
      reinterpret_cast<const SDL_Color*>(first.color.data()), sizeof(Vertex), &first.texturePoint.x, sizeof(Vertex),
      static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()), sizeof(int));
  // A refused call leaves out everything it would have drawn; said once, as it would come back every frame.
  if (failed != 0 && !hasReportedRefusedDrawing_) {
    hasReportedRefusedDrawing_ = true;
    Log::Error("the renderer refused a draw call: {}", SDL_GetError());
  }
}

// The drawn frame cannot be relied on after this, so `ReadPixels` has to come before it.
void Window::Show() { SDL_RenderPresent(renderer_.get()); }

Bitmap Window::ReadPixels() const {
  Bitmap bitmap(Size());
  // Without a rectangle SDL reads the viewport, so `Clear` must have run at the present window
  // size for it to match the bitmap.
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                           bitmap.size.x * kBytesPerPixel) != 0) {
    Fail("cannot read the frame back");
  }
  for (uint32_t& pixel : bitmap.pixels) pixel |= 0xFF000000;
  return bitmap;
}

}  // namespace penny
