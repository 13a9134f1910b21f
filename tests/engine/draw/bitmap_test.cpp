/*
 * Checks that shrinking a bitmap gives each new texel the average of the area it covers. One-row
 * bitmaps made from plain numbers go through Shrunk and come back as red values. A two by two
 * square then covers both directions and all four channels.
 */
#include "engine/draw/bitmap.h"

namespace qm {
namespace {

Bitmap Row(std::initializer_list<std::uint8_t> values) {
  Bitmap bitmap(Texels(static_cast<int>(values.size()), 1));
  std::ranges::transform(values, bitmap.pixels.begin(), [](std::uint8_t value) { return Pixel{value, 0, 0, value}; });
  return bitmap;
}

std::vector<int> Reds(const Bitmap& bitmap) {
  std::vector<int> reds;
  for (const Pixel& pixel : bitmap.pixels) reds.push_back(pixel.r);
  return reds;
}

TEST(Bitmap, ShrinkingAveragesWhatEachTexelCovers) {
  // With three texels into two, a new one spans 1.5 old ones: (90 + 30 / 2) / 1.5 = 70 and (30 / 2
  // + 150) / 1.5 = 110.
  const struct {
    Bitmap from;
    int width;
    std::vector<int> reds;
  } cases[] = {
      {Row({0, 200, 100, 100}), 2, {100, 100}},
      // Three into two: each covers one and a half.
      {Row({90, 30, 150}), 2, {70, 110}},
      {Row({10, 20, 30}), 1, {20}},
      {Row({10, 20, 30}), 3, {10, 20, 30}},
      // No larger than it is, and never empty.
      {Row({10, 20, 30}), 5, {10, 20, 30}},
      {Row({10, 20, 30}), 0, {20}},
  };
  for (const auto& [from, width, reds] : cases) {
    const Bitmap shrunk = from.Shrunk({width, 1});
    EXPECT_EQ(Reds(shrunk), reds) << "to " << width;
    EXPECT_EQ(shrunk.size.x, std::ssize(reds));
  }
}

TEST(Bitmap, ShrinkingAveragesRowsAsWellAsColumnsAndEveryChannel) {
  Bitmap square(Texels(2, 2));
  square.At(0, 0) = {255, 0, 0, 255};
  square.At(1, 0) = {0, 255, 0, 255};
  square.At(0, 1) = {0, 0, 255, 255};
  // The corner at (1, 1) was never set and has to count as clear: 255 / 4 rounds to 64, and the
  // alpha of 3 * 255 / 4 to 191.
  const Bitmap one = square.Shrunk(Texels(1));
  ASSERT_EQ(one.size, Texels(1));
  EXPECT_EQ(one.At(0, 0), (Pixel{64, 64, 64, 191}));
}

}  // namespace
}  // namespace qm
