#include "engine/draw/atlas.h"

#include <set>

#include "engine/base/files.h"

namespace qm {
namespace {

Texels End(const Atlas::Place& place, Texels size) { return place.corner + size; }

/// The texels that a region covers.
Texels TexelsOf(const TextureRegion& region) { return Texels(glm::round(glm::abs(region.texels.Size()))); }

/// Each test opens the baked pictures afresh, so that what one places is not in the way of another.
class AtlasTest : public testing::Test {
 protected:
  /// The pictures of the shared pages that are no slot of a skin and that a band holds at any detail, largest first.
  std::vector<const BakedPicture*> SharedPictures() const {
    std::vector<const BakedPicture*> shared;
    for (const auto& [id, picture] : atlas.Index().pictures) {
      const bool onSharedPage =
          atlas.Index().pages[static_cast<size_t>(picture.page)].size.x == AtlasIndex::kSharedPageWidth;
      if (onSharedPage && id.find('#') == std::string::npos && picture.texels.y <= 400) shared.push_back(&picture);
    }
    std::ranges::sort(shared, std::greater(), [](const BakedPicture* one) { return one->texels.x * one->texels.y; });
    return shared;
  }

  /// Each of them in each of its variants.
  static std::vector<std::pair<const BakedPicture*, Picture::Variant>> InEachVariant(
      const std::vector<const BakedPicture*>& pictures) {
    std::vector<std::pair<const BakedPicture*, Picture::Variant>> shown;
    for (const auto variant : {Picture::Variant::Plain, Picture::Variant::Grey, Picture::Variant::Silhouette}) {
      for (const BakedPicture* picture : pictures) shown.emplace_back(picture, variant);
    }
    return shown;
  }

  /// Places pictures, from `next` on, until one lies on a band that none before it used, and gives that band.
  const Texture* PlaceUntilANewBand(const std::vector<std::pair<const BakedPicture*, Picture::Variant>>& pictures,
                                    size_t& next, std::set<const Texture*>& used) {
    while (next < pictures.size()) {
      const auto [picture, variant] = pictures[next++];
      const Texture* texture = atlas.Region(*picture, variant).texture;
      if (used.insert(texture).second) return texture;
    }
    ADD_FAILURE() << "the baked pictures fill too few bands";
    return nullptr;
  }

  Atlas atlas{BakedFolder()};
};

TEST_F(AtlasTest, PlacesEachPictureAsSharpAsTheWindowShowsItAndSharperOnceItGrows) {
  const BakedPicture& picture = *SharedPictures().front();
  const Texels inner = picture.texels - 2;
  const auto at = [&](float detail) { return glm::max(Texels(glm::round(Vec2(inner) * detail)), Texels(1)); };
  // Windows that show the canvas smaller, as large and larger; and back to a smaller one, which keeps what is sharper.
  const struct {
    Vec2 screen;
    float detail;
  } windows[] = {{{960, 540}, 0.5f}, {{1280, 720}, 2 / 3.f}, {{1600, 720}, 2 / 3.f}, {{1600, 900}, 5 / 6.f},
                 {{1920, 1080}, 1},  {{2560, 1440}, 1},      {{1280, 720}, 1}};
  for (const auto& [screen, detail] : windows) {
    atlas.NewFrame(screen);
    const TextureRegion region = atlas.Region(picture, Picture::Variant::Plain);
    EXPECT_EQ(TexelsOf(region), at(detail)) << screen.x << "x" << screen.y;
  }
}

TEST_F(AtlasTest, LeavingASceneWipesThePicturesAndTheNextSceneFillsTheirPlaceButKeepsWhatWasReserved) {
  atlas.NewFrame({1280, 720});
  const std::vector<const BakedPicture*> pictures = SharedPictures();
  const TextureRegion first = atlas.Region(*pictures[0], Picture::Variant::Plain);
  // The first band keeps a strip at its top for the glyphs, which share it with the pictures below, as many rows of
  // them as the others hold.
  const int pictureRows = static_cast<int>(std::ceil(Atlas::kBandRows * 4 / 9.f));
  EXPECT_EQ(first.texture->Size(),
            Texels(AtlasIndex::kSharedPageWidth, pictureRows + Atlas::kKeptRows - Texture::kWhiteCorner));
  const Atlas::Place glyphs = atlas.Reserve({256, 256});
  EXPECT_EQ(glyphs.texture, first.texture);
  EXPECT_EQ(glyphs.corner, Texels(0, Texture::kWhiteCorner));
  EXPECT_GE(first.texels.max.y, Atlas::kKeptRows);
  glyphs.texture->Write(glyphs.corner, {256, 256}, [] { return Bitmap({256, 256}, {255, 255, 255, 255}); });

  atlas.Forget();
  const std::span<const Texture::Patch> left = first.texture->PatchesAfter(0);
  EXPECT_TRUE(std::ranges::any_of(left, [&](const Texture::Patch& patch) { return patch.corner == glyphs.corner; }))
      << "what was reserved is never wiped";
  EXPECT_EQ(left.back().corner, Texels(0, Atlas::kKeptRows)) << "the rows below are";
  const long pictureEnd = std::lround(first.texels.min.y) + 1;
  EXPECT_EQ(left.back().corner.y + left.back().size.y, pictureEnd) << "as far down as there were pictures";
  const TextureRegion next = atlas.Region(*pictures[1], Picture::Variant::Plain);
  EXPECT_EQ(next.texture, first.texture) << "the wiped band is used again, and its texture with it";
  EXPECT_EQ(next.texels.min.x, first.texels.min.x);
  // The first picture is placed anew beside it.
  const TextureRegion again = atlas.Region(*pictures[0], Picture::Variant::Plain);
  EXPECT_EQ(again.texture, first.texture);
  EXPECT_NE(again.texels.min, first.texels.min);
}

TEST_F(AtlasTest, ABandOfPicturesAloneIsBlankOnceWiped) {
  atlas.NewFrame({1280, 720});
  const auto pictures = InEachVariant(SharedPictures());
  size_t next = 0;
  std::set<const Texture*> used;
  PlaceUntilANewBand(pictures, next, used);
  const Texture* const second = PlaceUntilANewBand(pictures, next, used);
  EXPECT_FALSE(second->Blank());
  atlas.Forget();
  EXPECT_TRUE(second->Blank()) << "a window may give it up";
}

TEST_F(AtlasTest, OnceThereAreEnoughBandsTheNextIsTheOneDrawnLongestAgoUnlessItWasDrawnLately) {
  atlas.NewFrame({960, 540});
  const auto pictures = InEachVariant(SharedPictures());
  size_t next = 0;
  std::set<const Texture*> used;
  std::vector<const Texture*> bands;
  std::pair<const BakedPicture*, Picture::Variant> firstOnSecond;
  for (int band = 0; band < Atlas::kMostBands; ++band) {
    bands.push_back(PlaceUntilANewBand(pictures, next, used));
    if (band == 1) firstOnSecond = pictures[next - 1];
  }
  ASSERT_EQ(std::ssize(used), Atlas::kMostBands);

  // All of them drawn lately: the next band is a new one.
  const Texture* const fourth = PlaceUntilANewBand(pictures, next, used);
  EXPECT_EQ(std::ranges::count(bands, fourth), 0);
  bands.push_back(fourth);

  // The second goes undrawn for a while; the others are drawn every frame.
  const TextureRegion before = atlas.Region(*firstOnSecond.first, firstOnSecond.second);
  ASSERT_EQ(before.texture, bands[1]);
  for (int frame = 0; frame <= Atlas::kRestFrames; ++frame) {
    atlas.NewFrame({960, 540});
    for (const Texture* band : bands) {
      if (band != bands[1]) atlas.Drawn(band);
    }
  }
  // Asked for in this frame, it may yet be drawn in it: the next band is a new one, and it keeps its pictures.
  EXPECT_EQ(atlas.Region(*firstOnSecond.first, firstOnSecond.second).texels.min, before.texels.min);
  bands.push_back(PlaceUntilANewBand(pictures, next, used));
  EXPECT_EQ(atlas.Region(*firstOnSecond.first, firstOnSecond.second).texels.min, before.texels.min);
  atlas.NewFrame({960, 540});
  for (const Texture* band : bands) {
    if (band != bands[1]) atlas.Drawn(band);
  }
  while (next < pictures.size()) {
    const auto [picture, variant] = pictures[next++];
    const TextureRegion region = atlas.Region(*picture, variant);
    if (region.texture == bands[1]) break;
    ASSERT_NE(std::ranges::count(bands, region.texture), 0) << "no new band while one is spent";
  }
  ASSERT_LT(next, pictures.size()) << "the band drawn longest ago is wiped for the next";
  EXPECT_NE(atlas.Region(*firstOnSecond.first, firstOnSecond.second).texels.min, before.texels.min)
      << "its pictures are placed anew";
}

TEST_F(AtlasTest, BlocksFillTheirStripAndThenOneOnAnotherBand) {
  atlas.NewFrame({1920, 1080});
  const int rows = Atlas::kKeptRows - Texture::kWhiteCorner;
  const Atlas::Place first = atlas.Reserve({AtlasIndex::kSharedPageWidth, rows - 40});
  EXPECT_EQ(first.corner, Texels(0, Texture::kWhiteCorner));
  EXPECT_EQ(first.texture->Size(),
            Texels(AtlasIndex::kSharedPageWidth, Atlas::kBandRows + Atlas::kKeptRows - Texture::kWhiteCorner));

  // 40 rows are left, beside a small block asked for next to the first: one 40 high fits them exactly, one 41 high
  // goes to a strip on another band, which holds no pictures yet.
  EXPECT_EQ(atlas.Reserve({100, 20}, first.texture).texture, first.texture);
  const Atlas::Place fitting = atlas.Reserve({100, 40}, first.texture);
  EXPECT_EQ(fitting.texture, first.texture);
  EXPECT_EQ(End(fitting, {100, 40}).y, Atlas::kKeptRows);
  const Atlas::Place over = atlas.Reserve({100, 41}, first.texture);
  EXPECT_NE(over.texture, first.texture);
  EXPECT_EQ(over.corner, Texels(0, Texture::kWhiteCorner));

  // Blocks asked for together share a strip, or are each placed whole.
  const Texels wide(AtlasIndex::kSharedPageWidth, 120);
  const std::vector<Atlas::Place> pair = atlas.Reserve(std::vector<Texels>{wide, wide});
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_EQ(pair[0].texture, pair[1].texture);
  EXPECT_NE(pair[0].texture, over.texture) << "two of 120 rows do not fit beside one of 41";
  EXPECT_LE(End(pair[1], wide).y, Atlas::kKeptRows);

  // A taller one gets a strip as tall, up to half a band; a larger one a texture of its own.
  const Atlas::Place tall = atlas.Reserve({300, 600});
  EXPECT_EQ(tall.texture->Size().x, AtlasIndex::kSharedPageWidth);
  EXPECT_EQ(tall.corner, Texels(0, Texture::kWhiteCorner));
  const Atlas::Place large = atlas.Reserve({300, Atlas::kBandRows / 2 + 1});
  EXPECT_EQ(large.texture->Size(), Texels(300, Atlas::kBandRows / 2 + 1 + Texture::kWhiteCorner));
}

TEST_F(AtlasTest, MakesTheNextBandReadyWhenTheNewestIsNearlyFullAndFillsItNext) {
  atlas.NewFrame({1920, 1080});
  const auto pictures = InEachVariant(SharedPictures());
  size_t next = 0;
  std::set<const Texture*> used;
  const Texture* const band = PlaceUntilANewBand(pictures, next, used);
  std::vector<const Texture*> textures = atlas.Bands();
  EXPECT_EQ(textures, std::vector{band}) << "the newest band has room";

  // Fill the band until fewer rows are left than a scene's first screens take.
  TextureRegion last = atlas.Region(*pictures[next].first, pictures[next].second);
  while (last.texture == band && atlas.Bands().size() == 1 && next + 1 < pictures.size()) {
    last = (++next, atlas.Region(*pictures[next].first, pictures[next].second));
  }
  ASSERT_EQ(last.texture, band);
  textures = atlas.Bands();
  ASSERT_EQ(textures.size(), 2u);
  const Texture* const ready = textures.back();
  EXPECT_TRUE(ready->Blank());
  EXPECT_EQ(ready->Size(), Texels(AtlasIndex::kSharedPageWidth, Atlas::kBandRows));
  EXPECT_EQ(atlas.Bands(), textures);
  while (last.texture == band && next + 1 < pictures.size()) {
    last = (++next, atlas.Region(*pictures[next].first, pictures[next].second));
  }
  EXPECT_EQ(last.texture, ready);
}

TEST_F(AtlasTest, TheGlyphsBandIsMadeTallerInALoadWhenItsPicturesNearItsBottomAndKeepsAllItHolds) {
  atlas.NewFrame({1280, 720});
  const auto pictures = InEachVariant(SharedPictures());
  const TextureRegion first = atlas.Region(*pictures[0].first, pictures[0].second);
  const Atlas::Place glyphs = atlas.Reserve({256, 256});
  ASSERT_EQ(glyphs.texture, first.texture);
  const Texels shortSize = first.texture->Size();
  const int tallRows =
      static_cast<int>(std::ceil(Atlas::kFirstBandRows * 4 / 9.f)) + Atlas::kKeptRows - Texture::kWhiteCorner;
  EXPECT_EQ(atlas.Bands(), std::vector{first.texture});
  EXPECT_EQ(first.texture->Size(), shortSize) << "a scene that draws little wants no more rows";

  // Fill it as a load would, asking for the bands after each picture, until it is made taller.
  size_t next = 1;
  TextureRegion last = first;
  while (first.texture->Size() == shortSize && next < pictures.size()) {
    last = atlas.Region(*pictures[next].first, pictures[next].second);
    ++next;
    ASSERT_EQ(last.texture, first.texture) << "the pictures come to another band before the first has grown";
    atlas.Bands();
  }
  EXPECT_EQ(first.texture->Size(), Texels(AtlasIndex::kSharedPageWidth, tallRows));
  const TextureRegion kept = atlas.Region(*pictures[next - 1].first, pictures[next - 1].second);
  EXPECT_EQ(kept.texture, last.texture);
  EXPECT_EQ(kept.texels.min, last.texels.min) << "what it holds stays where it is";
  EXPECT_EQ(kept.texels.max, last.texels.max);
  EXPECT_EQ(atlas.Bands(), std::vector{first.texture}) << "it has room again, and no next band is wanted yet";
  // The next pictures fill what gaps are left, and then the rows that it gained.
  TextureRegion below = last;
  while (below.texels.min.y <= static_cast<float>(shortSize.y) && next < pictures.size()) {
    below = atlas.Region(*pictures[next].first, pictures[next].second);
    ++next;
    ASSERT_EQ(below.texture, first.texture);
  }
  EXPECT_GT(below.texels.min.y, shortSize.y);
  EXPECT_EQ(atlas.Reserve({256, 256}, glyphs.texture).texture, first.texture) << "and the glyphs' strip is kept";
}

TEST_F(AtlasTest, TheGlyphsBandIsMadeTallerInTheLoadAfterASceneThatDrewFromTwoBands) {
  atlas.NewFrame({1920, 1080});
  const auto pictures = InEachVariant(SharedPictures());
  size_t next = 0;
  std::set<const Texture*> used;
  const Texture* const glyphs = PlaceUntilANewBand(pictures, next, used);
  const Texels shortSize = glyphs->Size();
  // In play, with no load to make it taller in, the pictures go on to the next band.
  const Texture* const second = PlaceUntilANewBand(pictures, next, used);
  const size_t onShort = next - 1;
  EXPECT_EQ(second->Size().y, Atlas::kBandRows);
  EXPECT_EQ(glyphs->Size(), shortSize);
  atlas.Forget();
  // At the full detail, two bands' pictures and the strip would be taller than the bands are wide.
  EXPECT_EQ(glyphs->Size(), Texels(AtlasIndex::kSharedPageWidth));
  // The next scene's pictures fill it first, and far more of them than it held before.
  size_t onTall = 0;
  while (onTall < pictures.size() && atlas.Region(*pictures[onTall].first, pictures[onTall].second).texture == glyphs) {
    ++onTall;
  }
  EXPECT_GT(onTall, onShort + onShort / 2);
}

TEST_F(AtlasTest, ALargePictureOrBlockGetsATextureOfItsOwn) {
  const auto large = std::ranges::find_if(atlas.Index().pictures, [&](const auto& entry) {
    return atlas.Index().pages[static_cast<size_t>(entry.second.page)].size.x != AtlasIndex::kSharedPageWidth;
  });
  ASSERT_NE(large, atlas.Index().pictures.end());
  atlas.NewFrame({1280, 720});
  const TextureRegion region = atlas.Region(large->second, Picture::Variant::Plain);
  const Texels texels = TexelsOf(region);
  EXPECT_EQ(texels, glm::max(Texels(glm::round(Vec2(large->second.texels - 2) * (2 / 3.f))), Texels(1)));
  EXPECT_EQ(region.texture->Size(), texels + Texels(2, 2 + Texture::kWhiteCorner));

  const Atlas::Place wide = atlas.Reserve(Texels(AtlasIndex::kSharedPageWidth + 1, 10));
  EXPECT_EQ(wide.texture->Size(), Texels(AtlasIndex::kSharedPageWidth + 1, 10 + Texture::kWhiteCorner));
  EXPECT_EQ(wide.corner, Texels(0, Texture::kWhiteCorner));
}

}  // namespace
}  // namespace qm
