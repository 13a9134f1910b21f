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
/// clipping is done here, and both blends are one formula on colours that are multiplied by their opacity.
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

  void Fill(const Rect& rect, Color color) { Quad(TextureRegion(), rect, color); }
  void Quad(const TextureRegion& region, const Rect& rect, Color color = kWhite);
  void Quad(const Picture& picture, const Rect& rect, Color color = kWhite) { Quad(picture.Region(), rect, color); }
  /// Stretches the middle. The borders are `borderScale` times their pixels, and shrink where they would not fit.
  void NineSlice(const Picture& picture, const Rect& rect, Color color = kWhite, float borderScale = 1);
  /// A convex polygon, its corners in order.
  void Polygon(const TextureRegion& region, std::span<const Vertex> corners);

  /// Starts the next frame and keeps the memory.
  void Clear();

  const std::vector<DrawCall>& DrawCalls() const { return calls; }
  const std::vector<PackedVertex>& Vertices() const { return vertices; }
  /// Each counts from the first vertex of its draw call.
  const std::vector<int>& Indices() const { return indices; }

 private:
  void Clip(const Rect& clip);
  DrawCall& CallFor(const Texture* texture);

  std::vector<DrawCall> calls;
  std::vector<PackedVertex> vertices;
  std::vector<int> indices;
  std::vector<Vertex> polygon, clipped;
};

}  // namespace qm
