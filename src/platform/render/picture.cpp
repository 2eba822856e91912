/*
 * Provides the one all-white picture, built on the first call as a function-local static, which
 * C++ initialises once even when several threads call together.
 */
#include "platform/render/picture.h"

#include <algorithm>

namespace penny {
namespace {

class Solid final : public Picture {
 public:
  Solid() : Picture(Kind::Solid, "solid") {}

  Box Bounds() const override { return {{-1, -1}, {2, 2}}; }
  void Paint(const Box& /*region*/, Bitmap& target) const override { std::ranges::fill(target.pixels, 0xFFFFFFFF); }
};

}  // namespace

const Picture& SolidPicture() {
  static const Solid solid;
  return solid;
}

}  // namespace penny
