/*
 * Makes, cuts and shrinks bitmaps. Shrinking treats the two axes apart: Covers works out once for
 * each axis which source texels a target texel spans and with what weight, then Shrunk applies the
 * weights across the rows and then down the columns.
 */
#include "engine/draw/bitmap.h"

namespace qm {
namespace {

/// What a texel of a line `to` texels long covers of one `from` long: the first texel that it reaches, and how much of
/// its value each texel from there on gives it.
struct Cover {
  int first = 0;
  std::vector<float> shares;
};

// The shares of one texel add up to about 1. From 3 to 2 the step is 1.5: texel 0 takes 2/3 of
// source 0 and 1/3 of source 1, and texel 1 starts at source 1 with 1/3, then 2/3 of source 2.
std::vector<Cover> Covers(int from, int to) {
  const float step = static_cast<float>(from) / static_cast<float>(to);
  std::vector<Cover> covers(static_cast<size_t>(to));
  for (int i = 0; i < to; ++i) {
    // Rounding could carry the end past the line, and Shrunk would then read beyond the last
    // texel.
    const float start = static_cast<float>(i) * step, end = std::min(start + step, static_cast<float>(from));
    Cover& cover = covers[static_cast<size_t>(i)];
    cover.first = static_cast<int>(start);
    for (int j = cover.first; static_cast<float>(j) < end; ++j) {
      cover.shares.push_back((std::min(end, static_cast<float>(j + 1)) - std::max(start, static_cast<float>(j))) /
                             step);
    }
  }
  return covers;
}

}  // namespace

Bitmap Bitmap::FromCoverage(Texels size, std::span<const std::uint8_t> coverage) {
  Bitmap bitmap(size);
  // Needs at least one byte for each texel. White multiplied by its opacity has the same value in
  // all four channels.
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

Bitmap Bitmap::Shrunk(Texels area) const {
  // Each axis is limited by itself, so a request larger than the bitmap in one direction still
  // shrinks the other.
  area = glm::clamp(area, Texels(1), glm::max(size, 1));
  if (area == size) return *this;
  const std::vector<Cover> across = Covers(size.x, area.x), down = Covers(size.y, area.y);
  // Across each row first, then down each column.
  std::vector<Vec4> rows(static_cast<size_t>(area.x) * size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < area.x; ++x) {
      const Cover& cover = across[static_cast<size_t>(x)];
      Vec4 sum(0);
      for (int i = 0; i < std::ssize(cover.shares); ++i) {
        const Pixel& texel = At(cover.first + i, y);
        sum += Vec4(texel.r, texel.g, texel.b, texel.a) * cover.shares[static_cast<size_t>(i)];
      }
      // Kept as floats, so that rounding happens once, at the end.
      rows[static_cast<size_t>(y) * area.x + x] = sum;
    }
  }
  Bitmap shrunk(area);
  for (int y = 0; y < area.y; ++y) {
    const Cover& cover = down[static_cast<size_t>(y)];
    for (int x = 0; x < area.x; ++x) {
      Vec4 sum(0);
      for (int i = 0; i < std::ssize(cover.shares); ++i) {
        sum += rows[static_cast<size_t>(cover.first + i) * area.x + x] * cover.shares[static_cast<size_t>(i)];
      }
      // Converting to bytes drops the fraction, so 254.6 has to be rounded first; the clamp
      // catches sums that drift just past 255.
      const glm::u8vec4 value(glm::clamp(glm::round(sum), Vec4(0), Vec4(255)));
      shrunk.At(x, y) = {value.r, value.g, value.b, value.a};
    }
  }
  return shrunk;
}

}  // namespace qm
