#include "engine/draw/bitmap.h"

namespace qm {

Bitmap Bitmap::FromCoverage(Texels size, std::span<const std::uint8_t> coverage) {
  Bitmap bitmap(size);
  std::ranges::transform(coverage.first(bitmap.pixels.size()), bitmap.pixels.begin(),
                         [](std::uint8_t value) { return Pixel{value, value, value, value}; });
  return bitmap;
}

Bitmap Bitmap::Cut(Texels corner, Texels area) const {
  Bitmap cut(area);
  for (int y = 0; y < area.y; ++y) {
    const int row = std::clamp(corner.y + y, 0, size.y - 1);
    for (int x = 0; x < area.x; ++x) cut.At(x, y) = At(std::clamp(corner.x + x, 0, size.x - 1), row);
  }
  return cut;
}

}  // namespace qm
