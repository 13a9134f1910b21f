#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace qm {

/// A place or a size in whole texels, counted from the top left.
using Texels = glm::ivec2;

/// Colour that is already multiplied by its opacity, so that filtering leaves no dark fringes.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(Texels size, Pixel fill = {}) : size(size), pixels(static_cast<size_t>(size.x) * size.y, fill) {}

  /// White, as opaque as `coverage` says: one byte a texel.
  static Bitmap FromCoverage(Texels size, std::span<const std::uint8_t> coverage);

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

  /// A copy of the area. Where that reaches beyond an edge, the edge is repeated.
  Bitmap Cut(Texels corner, Texels area) const;
  /// The bitmap made smaller, or no larger, each texel the average of what it covers of this one.
  Bitmap Shrunk(Texels area) const;

  Texels size{0};
  std::vector<Pixel> pixels;
};

}  // namespace qm
