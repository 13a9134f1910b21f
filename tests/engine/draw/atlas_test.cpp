#include "engine/draw/atlas.h"

namespace qm {
namespace {

Texels End(const Atlas::Place& place, Texels size) { return place.corner + size; }

// The atlas is the one that the build baked, and what these tests reserve stays on it, so each works on bands of its
// own: every band that it uses is opened by what it reserves.
TEST(Atlas, APictureThatReachesABandsLastRowsLiesWhollyOnOneBand) {
  Atlas& atlas = Atlas::Baked();
  const Texels whole(AtlasIndex::kSharedPageWidth, Atlas::kBandRows - Texture::kWhiteCorner);
  const Atlas::Place first = atlas.Reserve(whole - Texels(0, 40));
  ASSERT_EQ(first.texture->Size(), Texels(AtlasIndex::kSharedPageWidth, Atlas::kBandRows));
  EXPECT_EQ(first.corner, Texels(0, Texture::kWhiteCorner));

  // 40 rows are left, beside a small picture asked for next to the first: one 40 high fits them exactly, one 41 high
  // goes to another band.
  const Atlas::Place near = atlas.Reserve({100, 20}, first.texture);
  EXPECT_EQ(near.texture, first.texture);
  const Atlas::Place fitting = atlas.Reserve({100, 40}, first.texture);
  EXPECT_EQ(fitting.texture, first.texture);
  EXPECT_EQ(End(fitting, {100, 40}).y, Atlas::kBandRows);
  const Atlas::Place over = atlas.Reserve({100, 41}, first.texture);
  EXPECT_NE(over.texture, first.texture);
  EXPECT_LE(End(over, {100, 41}).y, over.texture->Size().y);
}

TEST(Atlas, PicturesDrawnTogetherShareABandOrAreEachPlacedWhole) {
  Atlas& atlas = Atlas::Baked();
  const int rows = Atlas::kBandRows - Texture::kWhiteCorner;
  const Atlas::Place filler = atlas.Reserve({AtlasIndex::kSharedPageWidth, rows - 300});

  // Two of 200 rows side by side would fit the 300 left, but not one above the other as wide as the band.
  const Texels wide(AtlasIndex::kSharedPageWidth, 200);
  const std::vector<Atlas::Place> pair = atlas.Reserve(std::vector<Texels>{wide, wide});
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_NE(pair[0].texture, filler.texture);
  EXPECT_EQ(pair[0].texture, pair[1].texture);
  EXPECT_LE(End(pair[1], wide).y, Atlas::kBandRows);

  // More than a band holds: each is placed whole, on a band or on a texture of its own.
  const std::vector<Texels> sizes = {
      {AtlasIndex::kSharedPageWidth, rows}, {AtlasIndex::kSharedPageWidth, rows}, {64, 64}};
  const std::vector<Atlas::Place> spread = atlas.Reserve(sizes);
  ASSERT_EQ(spread.size(), sizes.size());
  EXPECT_NE(spread[0].texture, spread[1].texture);
  for (size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_GE(spread[i].corner.y, Texture::kWhiteCorner);
    EXPECT_LE(End(spread[i], sizes[i]).x, spread[i].texture->Size().x);
    EXPECT_LE(End(spread[i], sizes[i]).y, spread[i].texture->Size().y);
  }
}

TEST(Atlas, OpensTheNextBandAheadWhenTheNewestIsNearlyFullAndFillsItNext) {
  Atlas& atlas = Atlas::Baked();
  const Texels whole(AtlasIndex::kSharedPageWidth, Atlas::kBandRows - Texture::kWhiteCorner);
  const Atlas::Place full = atlas.Reserve(whole);
  const std::vector<const Texture*> bands = atlas.Bands();
  ASSERT_GE(bands.size(), 2u);
  EXPECT_EQ(bands.end()[-2], full.texture);
  const Texture* const ahead = bands.back();
  EXPECT_EQ(ahead->Size(), full.texture->Size());
  EXPECT_EQ(atlas.Bands(), bands);

  EXPECT_EQ(atlas.Reserve(whole).texture, ahead);
  const std::vector<const Texture*> more = atlas.Bands();
  ASSERT_EQ(more.size(), bands.size() + 1);
  EXPECT_EQ(more.end()[-2], ahead);
}

TEST(Atlas, APictureTallerThanABandGetsATextureOfItsOwn) {
  const Texels tall(300, Atlas::kBandRows);
  const Atlas::Place place = Atlas::Baked().Reserve(tall);
  EXPECT_EQ(place.texture->Size(), Texels(300, Atlas::kBandRows + Texture::kWhiteCorner));
  EXPECT_EQ(place.corner, Texels(0, Texture::kWhiteCorner));
}

}  // namespace
}  // namespace qm
