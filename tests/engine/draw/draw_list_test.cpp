/*
 * Checks how shapes given to a DrawList become vertices and draw calls: which calls are joined,
 * what is left out, how shapes are clipped and where their texture coordinates point. Quads carry
 * a tag in their colour, so the order of the vertices shows the order of drawing, and summed
 * triangle areas show how much is covered. The order tests rest on one rule: a shape may move back
 * to an earlier call of its texture only while it passes nothing that it overlaps. The last test
 * checks that a DynamicTexture gives its bitmaps separate places and starts over once cleared.
 */
#include "engine/draw/draw_list.h"

#include "engine/draw/dynamic_texture.h"

#include <random>

namespace qm {
namespace {

const Rect kSquare{{0, 0}, {100, 100}};

// Adds up the triangles of all calls, each half the cross product of two sides and positive
// whichever way it winds. Triangles that overlap count twice, so the sum comes out too large for
// overlaps and too small for gaps.
float CoveredArea(const DrawList& list) {
  float area = 0;
  for (const DrawList::DrawCall& call : list.DrawCalls()) {
    // Indices count from the call's first vertex, so firstVertex has to be added to each.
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
  // Blend and clip change between two shapes of one texture, and that alone must not cost a new
  // call.
  list.state.blend = Blend::Add;
  list.state.clip = Rect{{10, 10}, {50, 50}};
  list.Quad(first.Region({16, 8}, {8, 8}), kSquare);
  // Neither quad of the second texture may leave a call: one has a clear colour, the other starts
  // at 60, outside the clip that ends at 50.
  list.Quad(second.Region({8, 8}, {8, 8}), kSquare, kClear);
  list.Quad(second.Region({8, 8}, {8, 8}), {{60, 60}, {70, 70}});
  EXPECT_EQ(list.DrawCalls().size(), 1);

  // These two are visible, and each lies over the shape before it on another texture, so neither
  // can join an earlier call: 1 + 2 = 3.
  list.Quad(second.Region({8, 8}, {8, 8}), kSquare);
  list.Quad(first.Region({8, 8}, {8, 8}), kSquare);
  EXPECT_EQ(list.DrawCalls().size(), 3);
}

/// Each quad's colour tells its place in the painter's order.
Color Tag(int order) { return {static_cast<float>(order % 256) / 255, static_cast<float>(order / 256) / 255, 0, 1}; }
// Undoes Tag from the packed bytes: order 300 is stored as red 44 and green 1, and 44 + 256 * 1
// gives 300 again. With red alone, tags would repeat from 256 on.
int TagOf(const DrawList::PackedVertex& vertex) { return vertex.color.r + 256 * vertex.color.g; }

/// The tags of the quads in the order in which the renderer draws them.
std::vector<int> DrawnOrder(const DrawList& list) {
  std::vector<int> order;
  // Takes one vertex in four, which holds only while each quad leaves exactly four, so callers
  // must not let a clip cut their quads into other shapes.
  for (size_t i = 0; i < list.Vertices().size(); i += 4) order.push_back(TagOf(list.Vertices()[i]));
  return order;
}

TEST(DrawList, JoinsAnEarlierCallOfItsTextureOverWhatItDoesNotOverlap) {
  const Texture first({64, 64}), second({64, 64});
  const TextureRegion a = first.Region({8, 8}, {8, 8}), b = second.Region({8, 8}, {8, 8});
  const auto at = [](float x) { return Rect{{x, 0}, {x + 10, 10}}; };
  // A card: its frame, a portrait over it and a name over that.
  const auto frame = [](float x) { return Rect{{x, 0}, {x + 30, 30}}; };
  const auto portrait = [](float x) { return Rect{{x + 5, 5}, {x + 25, 25}}; };
  const auto name = [](float x) { return Rect{{x + 10, 10}, {x + 20, 20}}; };
  // Quad i gets tag i, so drawn lists indices into quads in the order in which they end up.
  struct Case {
    const char* what;
    std::vector<std::pair<TextureRegion, Rect>> quads;
    size_t calls;
    std::vector<int> drawn;
  };
  // In the third case the other call holds shapes at 20 to 30 and 60 to 70. The new one at 40 to
  // 50 may pass them, though a single box around both would have stopped it. In the fifth, the
  // last quad lies on quad 1 of the second call, so it can't go back to the first and opens a
  // third.
  const Case cases[] = {
      {"side by side", {{a, at(0)}, {b, at(20)}, {a, at(40)}, {b, at(60)}}, 2, {0, 2, 1, 3}},
      {"over what lies between", {{a, at(0)}, {b, at(20)}, {a, at(25)}}, 3, {0, 1, 2}},
      {"between two shapes of another call", {{a, at(0)}, {b, at(20)}, {b, at(60)}, {a, at(40)}}, 2, {0, 3, 1, 2}},
      {"on a shape further back", {{a, at(0)}, {b, at(20)}, {a, at(40)}, {b, at(40)}, {a, at(5)}}, 2, {0, 2, 4, 1, 3}},
      {"over the shape it would pass",
       {{a, at(0)}, {b, at(20)}, {a, at(40)}, {b, at(45)}, {a, at(60)}, {a, at(20)}},
       3,
       {0, 2, 4, 1, 3, 5}},
      {"stacks side by side, a call a layer",
       {{a, frame(0)}, {b, portrait(0)}, {a, name(0)}, {a, frame(40)}, {b, portrait(40)}, {a, name(40)}},
       3,
       {0, 3, 1, 4, 2, 5}},
      {"plain colour, as far back as it overlaps nothing", {{a, at(0)}, {b, at(20)}, {{}, at(40)}}, 2, {0, 2, 1}},
  };
  for (const Case& one : cases) {
    DrawList list;
    for (size_t i = 0; i < one.quads.size(); ++i) list.Quad(one.quads[i].first, one.quads[i].second, Tag(int(i)));
    EXPECT_EQ(list.DrawCalls().size(), one.calls) << one.what;
    EXPECT_EQ(DrawnOrder(list), one.drawn) << one.what;
  }
}

TEST(DrawList, LeavesOutWhatLiesWhollyOutsideTheView) {
  const Texture texture({64, 64});
  DrawList list;
  list.view = Rect{{0, 0}, {100, 100}};
  // Only the quad at 90 reaches into the view. The one at -50 ends at -40, and the one at 100
  // merely touches the edge, which doesn't count as inside.
  for (const float x : {-50.f, 90.f, 100.f, 250.f})
    list.Quad(texture.Region({8, 8}, {8, 8}), {{x, 0}, {x + 10, 10}}, Tag(int(x)));
  EXPECT_THAT(DrawnOrder(list), testing::ElementsAre(90));
}

TEST(DrawList, KeepsThePaintersOrderWhereverShapesOverlap) {
  const Texture textures[] = {Texture({64, 64}), Texture({64, 64}), Texture({64, 64})};
  // The seed is fixed so that a failure can be repeated.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(0, 500), size(5, 120);
  std::uniform_int_distribution<int> texture(0, 3);
  DrawList list;
  std::vector<Rect> rects;
  for (int i = 0; i < 300; ++i) {
    const Vec2 corner(place(random), place(random));
    rects.push_back({corner, corner + Vec2(size(random), size(random))});
    const int which = texture(random);
    // Some plain colour, which lies on every texture.
    list.Quad(which == 3 ? TextureRegion() : textures[which].Region({8, 8}, {8, 8}), rects.back(), Tag(i));
  }
  const std::vector<int> drawn = DrawnOrder(list);
  // Inverts the drawing order: placeOf[tag] is the position at which that quad was drawn. This
  // needs each tag from 0 to 299 to turn up exactly once.
  std::vector<int> placeOf(drawn.size());
  for (size_t i = 0; i < drawn.size(); ++i) placeOf[drawn[i]] = static_cast<int>(i);
  for (size_t one = 0; one < rects.size(); ++one) {
    for (size_t other = one + 1; other < rects.size(); ++other) {
      // The comparisons are strict, so rectangles that share just an edge may be drawn in either
      // order.
      const bool overlap = glm::all(glm::lessThan(rects[one].min, rects[other].max)) &&
                           glm::all(glm::lessThan(rects[other].min, rects[one].max));
      if (overlap) EXPECT_LT(placeOf[one], placeOf[other]) << one << " under " << other;
    }
  }
  // Each change of texture would make a call of its own.
  EXPECT_LT(list.DrawCalls().size(), 150);
}

TEST(DrawList, DrawsPanelsTheirGreyCopiesGlyphsAndTheBattlesPicturesInOneCall) {
  DynamicTexture glyphs({64, 64});
  DrawList list;
  // The shapes all lie on the same square, so none could slip past another texture's shape. A
  // single call therefore means that they share one texture.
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
  // The clip leaves x from 25 to 100 and y from 0 to 60.
  EXPECT_NEAR(CoveredArea(list), 75 * 60, 0.1);
  for (const DrawList::PackedVertex& vertex : list.Vertices()) {
    // Square and texture are both 100 wide, so u is x / 100, while v falls as y rises. A corner
    // moved by the clip must have its coordinates moved by the same share.
    EXPECT_NEAR(vertex.uv.x, vertex.position.x / 100, 1e-5);
    EXPECT_NEAR(vertex.uv.y, 1 - vertex.position.y / 100, 1e-5);
  }

  list.Clear();
  // Turned by 45 degrees about its corner at the origin, the square becomes a diamond, which the
  // clip's edge at x = 0 cuts through the middle.
  list.state = {.transform = Affine::From({0, 0}, 45, Vec2(1)), .clip = Rect{{0, 0}, {500, 500}}};
  list.Fill(kSquare, kWhite);
  EXPECT_NEAR(CoveredArea(list), 100 * 100 / 2, 0.1);
}

TEST(DrawList, ARegionTakenBeforeItsTextureGrewIsDrawnFromTheSameTexels) {
  Texture texture({100, 100});
  const TextureRegion region = texture.Region({20, 40}, {10, 10});
  texture.Lengthen(400);
  EXPECT_EQ(texture.Size(), Texels(100, 400));
  DrawList list;
  list.Quad(region, kSquare);
  // A region holds texels, so the division by the texture's height has to use the height at
  // drawing time: y = 0 gives 50 / 400, where the height before growing would give 50 / 100.
  for (const DrawList::PackedVertex& vertex : list.Vertices()) {
    EXPECT_NEAR(vertex.uv.x * 100, 20 + vertex.position.x / 10, 1e-4);
    EXPECT_NEAR(vertex.uv.y * 400, 50 - vertex.position.y / 10, 1e-4);
  }
}

TEST(DrawList, NineSliceCoversItsRectangleOnceEvenWhenTheBordersDoNotFit) {
  // In the small sizes, borders that kept their full width would overlap and add up to more than
  // the rectangle.
  for (const Vec2 size : {Vec2(600, 300), Vec2(20, 300), Vec2(10, 10)}) {
    DrawList list;
    list.NineSlice(Picture("ui/button_primary"), {Vec2(0), size});
    EXPECT_NEAR(CoveredArea(list), size.x * size.y, 0.5);
  }
}

// A region's min can hold the larger row, since v runs against y, so the corners are sorted before
// a size or an overlap is worked out.
Rect Normalised(const TextureRegion& region) {
  return {glm::min(region.texels.min, region.texels.max), glm::max(region.texels.min, region.texels.max)};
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
  EXPECT_EQ(glm::round(Normalised(regions[3]).Size()), Vec2(30, 20));

  texture.Clear();
  // The first bitmap after Clear has to land where the very first one did, on the same texture.
  const TextureRegion again = texture.Add(Bitmap({8, 8}));
  EXPECT_EQ(again.texture, regions[0].texture);
  EXPECT_EQ(Normalised(again).min, Normalised(regions[0]).min);
}

}  // namespace
}  // namespace qm
