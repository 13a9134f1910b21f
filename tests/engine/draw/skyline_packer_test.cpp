/*
 * Checks that a SkylinePacker places rectangles low down, inside its area and without overlaps,
 * and refuses what has no room. One test packs many random sizes, the others follow small layouts
 * step by step. The optional second argument is the number of rows already taken, below which
 * nothing may be placed.
 */
#include "engine/draw/skyline_packer.h"

#include <random>

namespace qm {
namespace {

struct Placed {
  Texels corner, size;
  bool Overlaps(const Placed& other) const {
    const Texels end = corner + size, otherEnd = other.corner + other.size;
    // Strict comparisons let neighbours share an edge, as tightly packed pictures do.
    return corner.x < otherEnd.x && other.corner.x < end.x && corner.y < otherEnd.y && other.corner.y < end.y;
  }
};

TEST(SkylinePacker, FillsTheRowsBelowTheTakenOnesWithoutOverlaps) {
  const Texels area{512, 4096};
  SkylinePacker packer(area, 4);
  std::mt19937 dice(7);
  std::uniform_int_distribution<int> side(4, 120);
  std::vector<Placed> placed;
  int texels = 0;
  for (int i = 0; i < 300; ++i) {
    const Texels size{side(dice), side(dice)};
    const std::optional<Texels> corner = packer.Place(size);
    ASSERT_TRUE(corner) << "picture " << i;
    const Placed next{*corner, size};
    EXPECT_GE(next.corner.y, 4);
    EXPECT_LE(next.corner.x + size.x, area.x);
    EXPECT_LE(next.corner.y + size.y, packer.UsedHeight());
    for (const Placed& before : placed) ASSERT_FALSE(next.Overlaps(before)) << "picture " << i;
    placed.push_back(next);
    texels += size.x * size.y;
  }
  // Sizes that come in any order still fill most of the rows that they take.
  const double filled = static_cast<double>(texels) / (area.x * (packer.UsedHeight() - 4));
  EXPECT_GT(filled, 0.7) << filled;
}

TEST(SkylinePacker, PutsAPictureIntoTheLowestGapThatItFits) {
  SkylinePacker packer({100, 100});
  EXPECT_EQ(packer.Place({60, 50}), Texels(0, 0));
  EXPECT_EQ(packer.Place({40, 20}), Texels(60, 0));
  EXPECT_EQ(packer.Place({40, 20}), Texels(60, 20));
  // The left part reaches 50 and the right part 40. A picture across both rests on the higher one,
  // at 50, and ends at 60.
  EXPECT_EQ(packer.Place({100, 10}), Texels(0, 50));
  EXPECT_EQ(packer.UsedHeight(), 60);
}

TEST(SkylinePacker, RefusesWhatDoesNotFit) {
  SkylinePacker packer({100, 100}, 50);
  EXPECT_FALSE(packer.Place({101, 10}));
  EXPECT_FALSE(packer.Place({10, 51}));
  // Exactly the 50 free rows, which also shows that the refused pictures used up no room.
  EXPECT_EQ(packer.Place({100, 50}), Texels(0, 50));
  EXPECT_FALSE(packer.Place({1, 1}));
}

}  // namespace
}  // namespace qm
