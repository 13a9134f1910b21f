#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw/picture.h"

namespace qm {

enum class Blend { Normal, Add };

/// A corner of a triangle.
struct Vertex {
  Vec2 position{0};
  /// Fractions of the region that is drawn, from its bottom left.
  Vec2 uv{0};
  Color color = kWhite;
};

/// One frame's triangles, in window pixels from the bottom left. Only a change of texture starts a new draw call:
/// clipping is done here, and both blends are one formula on colours that are multiplied by their opacity. A shape
/// joins the earliest draw call of its texture that it can reach without passing a shape that it overlaps, so that
/// pictures from two textures drawn in turn, side by side, still take a call each, and stacks of them a call a layer;
/// where shapes overlap, they are drawn in their order.
class DrawList {
 public:
  /// How the next shapes are drawn.
  struct State {
    /// From the shapes' coordinates to the window's.
    Affine transform;
    /// Multiplies every colour.
    Color tint = kWhite;
    Blend blend = Blend::Normal;
    /// In window pixels.
    std::optional<Rect> clip;
  };

  /// Puts the state back when it ends.
  class Scope {
   public:
    explicit Scope(DrawList& list) : list(list), saved(list.state) {}
    ~Scope() { list.state = saved; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    DrawList& list;
    State saved;
  };

  struct PackedVertex {
    Vec2 position, uv;
    Pixel color;
  };
  struct DrawCall {
    const Texture* texture = nullptr;
    int firstVertex = 0, firstIndex = 0;
    int vertexCount = 0, indexCount = 0;
  };

  State state;
  /// In window pixels: what lies wholly outside, such as the far parts of a map that scrolls, is left out.
  std::optional<Rect> view;

  void Fill(const Rect& rect, Color color) { Quad(TextureRegion(), rect, color); }
  void Quad(const TextureRegion& region, const Rect& rect, Color color = kWhite);
  void Quad(const Picture& picture, const Rect& rect, Color color = kWhite) { Quad(picture.Region(), rect, color); }
  /// Stretches the middle. The borders are `borderScale` times their pixels, and shrink where they would not fit.
  void NineSlice(const Picture& picture, const Rect& rect, Color color = kWhite, float borderScale = 1);
  /// A convex polygon, its corners in order.
  void Polygon(const TextureRegion& region, std::span<const Vertex> corners);

  /// Starts the next frame and keeps the memory.
  void Clear();

  const std::vector<DrawCall>& DrawCalls() const { return Joined().calls; }
  const std::vector<PackedVertex>& Vertices() const { return Joined().vertices; }
  /// Each counts from the first vertex of its draw call.
  const std::vector<int>& Indices() const { return Joined().indices; }

 private:
  /// A draw call as it is gathered, with the screen's bounds of each of its shapes.
  struct Batch {
    const Texture* texture = nullptr;
    /// Around all of `boxes`.
    Rect bounds;
    std::vector<Rect> boxes;
    std::vector<PackedVertex> vertices;
    std::vector<int> indices;
  };
  /// The batches one after the other, as the renderer takes them.
  struct Flat {
    std::vector<DrawCall> calls;
    std::vector<PackedVertex> vertices;
    std::vector<int> indices;
  };
  /// How many draw calls back a shape looks for one of its texture.
  static constexpr int kLookBack = 16;

  void Clip(const Rect& clip);
  Batch& BatchFor(const Texture* texture, const Rect& box);
  const Flat& Joined() const;

  /// The first `used` are this frame's; the rest keep their memory for later frames.
  std::vector<Batch> batches;
  size_t used = 0;
  mutable Flat flat;
  mutable bool joined = true;
  std::vector<Vertex> polygon, clipped;
};

}  // namespace qm
