#include "engine/draw/draw_list.h"

#include "engine/draw/dynamic_texture.h"

namespace qm {
namespace {

const Rect kSquare{{0, 0}, {100, 100}};

float CoveredArea(const DrawList& list) {
  float area = 0;
  for (const DrawList::DrawCall& call : list.DrawCalls()) {
    const auto corner = [&](int i) {
      return list.Vertices()[call.firstVertex + list.Indices()[call.firstIndex + i]].position;
    };
    for (int i = 0; i < call.indexCount; i += 3) {
      const Vec2 a = corner(i + 1) - corner(i), b = corner(i + 2) - corner(i);
      area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
  }
  return area;
}

TEST(DrawList, StartsADrawCallOnlyForAnotherTexture) {
  const Texture first({64, 64}), second({64, 64});
  DrawList list;
  list.Quad(first.Region({8, 8}, {8, 8}), kSquare);
  list.Fill(kSquare, kWhite);
  list.state.blend = Blend::Add;
  list.state.clip = Rect{{10, 10}, {50, 50}};
  list.Quad(first.Region({16, 8}, {8, 8}), kSquare);
  list.Quad(second.Region({8, 8}, {8, 8}), kSquare, kClear);
  list.Quad(second.Region({8, 8}, {8, 8}), {{60, 60}, {70, 70}});
  EXPECT_EQ(list.DrawCalls().size(), 1);

  list.Quad(second.Region({8, 8}, {8, 8}), kSquare);
  list.Quad(first.Region({8, 8}, {8, 8}), kSquare);
  EXPECT_EQ(list.DrawCalls().size(), 3);
}

TEST(DrawList, DrawsPanelsTheirGreyCopiesGlyphsAndTheBattlesPicturesInOneCall) {
  DynamicTexture glyphs({64, 64});
  DrawList list;
  list.NineSlice(Picture("ui/button_primary"), kSquare);
  list.Quad(glyphs.Add(Bitmap({8, 8})), kSquare);
  list.Quad(Picture("ui/button_primary").Grey(), kSquare);
  // Baked on a page of the battle's, and drawn on the same texture.
  list.Quad(Picture("bullets/101"), kSquare);
  list.Quad(Picture("ui/button_primary"), kSquare);
  EXPECT_EQ(list.DrawCalls().size(), 1);
}

TEST(DrawList, ClipsShapesAndTheirTextureCoordinates) {
  const Texture texture({100, 100});
  DrawList list;
  list.state.clip = Rect{{25, -50}, {200, 60}};
  list.Quad(texture.Region({0, 0}, {100, 100}), kSquare);
  EXPECT_NEAR(CoveredArea(list), 75 * 60, 0.1);
  for (const DrawList::PackedVertex& vertex : list.Vertices()) {
    EXPECT_NEAR(vertex.uv.x, vertex.position.x / 100, 1e-5);
    EXPECT_NEAR(vertex.uv.y, 1 - vertex.position.y / 100, 1e-5);
  }

  list.Clear();
  list.state = {.transform = Affine::From({0, 0}, 45, Vec2(1)), .clip = Rect{{0, 0}, {500, 500}}};
  list.Fill(kSquare, kWhite);
  EXPECT_NEAR(CoveredArea(list), 100 * 100 / 2, 0.1);
}

TEST(DrawList, NineSliceCoversItsRectangleOnceEvenWhenTheBordersDoNotFit) {
  for (const Vec2 size : {Vec2(600, 300), Vec2(20, 300), Vec2(10, 10)}) {
    DrawList list;
    list.NineSlice(Picture("ui/button_primary"), {Vec2(0), size});
    EXPECT_NEAR(CoveredArea(list), size.x * size.y, 0.5);
  }
}

Rect Normalised(const TextureRegion& region) {
  return {glm::min(region.uv.min, region.uv.max), glm::max(region.uv.min, region.uv.max)};
}

bool Overlap(const TextureRegion& one, const TextureRegion& other) {
  const Rect a = Normalised(one), b = Normalised(other);
  return one.texture == other.texture && glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

TEST(DynamicTexture, OpensAnotherBlockWhenItsBlocksAreFullAndReusesThemOnceCleared) {
  DynamicTexture texture({20, 12});
  // Two fit side by side in a block, with their margins; the third and one larger than a block need blocks of their
  // own.
  const std::vector<TextureRegion> regions = {texture.Add(Bitmap({8, 8})), texture.Add(Bitmap({8, 8})),
                                              texture.Add(Bitmap({8, 8})), texture.Add(Bitmap({30, 20}))};
  for (size_t one = 0; one < regions.size(); ++one) {
    for (size_t other = one + 1; other < regions.size(); ++other) {
      EXPECT_FALSE(Overlap(regions[one], regions[other])) << one << " and " << other;
    }
  }
  EXPECT_EQ(Normalised(regions[3]).Size() * Vec2(regions[3].texture->Size()), Vec2(30, 20));

  texture.Clear();
  const TextureRegion again = texture.Add(Bitmap({8, 8}));
  EXPECT_EQ(again.texture, regions[0].texture);
  EXPECT_EQ(Normalised(again).min, Normalised(regions[0]).min);
}

}  // namespace
}  // namespace qm
