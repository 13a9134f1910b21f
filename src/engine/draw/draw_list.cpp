#include "engine/draw/draw_list.h"

namespace qm {
namespace {

/// Keeps the part of the polygon on the side of the line `position[axis] == limit` that `side` (1 or -1) points to.
void KeepSide(const std::vector<Vertex>& polygon, int axis, float limit, float side, std::vector<Vertex>& kept) {
  kept.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = (from.position[axis] - limit) * side;
    const float toDepth = (to.position[axis] - limit) * side;
    if (fromDepth >= 0) kept.push_back(from);
    if (fromDepth * toDepth < 0) {
      const float t = fromDepth / (fromDepth - toDepth);
      kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
  }
}

/// Light that is added covers nothing, so its opacity is 0.
Pixel Pack(Color color, Blend blend) {
  const float opacity = Clamp01(color.a);
  const auto byte = [&](float value) { return static_cast<std::uint8_t>(std::lrint(Clamp01(value) * opacity * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Add ? 0 : 1)};
}

}  // namespace

void DrawList::Quad(const TextureRegion& region, const Rect& rect, Color color) {
  const Vertex corners[] = {{rect.min, {0, 0}, color},
                            {{rect.max.x, rect.min.y}, {1, 0}, color},
                            {rect.max, {1, 1}, color},
                            {{rect.min.x, rect.max.y}, {0, 1}, color}};
  Polygon(region, corners);
}

void DrawList::NineSlice(const Picture& picture, const Rect& rect, Color color, float borderScale) {
  const Insets slice = picture.Slice();
  if (slice == Insets()) return Quad(picture, rect, color);

  const Vec2 low(slice.left, slice.bottom), high(slice.right, slice.top);
  const Vec2 scale = glm::min(Vec2(borderScale), rect.Size() / glm::max(low + high, 1.f));
  const Vec2 edges[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const Vec2 cuts[] = {Vec2(0), low / picture.Size(), 1.f - high / picture.Size(), Vec2(1)};
  const TextureRegion region = picture.Region();
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const Vec2* lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      if (!cell(edges).Empty()) Quad(region.Part(cell(cuts)), cell(edges), color);
    }
  }
}

void DrawList::Polygon(const TextureRegion& region, std::span<const Vertex> corners) {
  const auto invisible = [&](const Vertex& corner) { return corner.color.a * state.tint.a <= 0; };
  if (std::ranges::all_of(corners, invisible)) return;

  polygon.assign(corners.begin(), corners.end());
  for (Vertex& corner : polygon) corner.position = state.transform * corner.position;
  if (state.clip) Clip(*state.clip);
  if (polygon.size() < 3) return;

  DrawCall& call = CallFor(region.texture);
  const int count = static_cast<int>(polygon.size());
  for (int corner = 2; corner < count; ++corner) {
    for (const int index : {0, corner - 1, corner}) indices.push_back(call.vertexCount + index);
  }
  for (const Vertex& corner : polygon) {
    const Vec2 uv = region.texture ? region.At(corner.uv) : call.texture->WhiteUv();
    vertices.push_back({corner.position, uv, Pack(corner.color * state.tint, state.blend)});
  }
  call.vertexCount += count;
  call.indexCount += 3 * (count - 2);
}

void DrawList::Clear() {
  state = {};
  calls.clear();
  vertices.clear();
  indices.clear();
}

void DrawList::Clip(const Rect& clip) {
  if (clip.Empty()) return polygon.clear();
  if (std::ranges::all_of(polygon, [&](const Vertex& corner) { return clip.Contains(corner.position); })) return;
  for (const int axis : {0, 1}) {
    KeepSide(polygon, axis, clip.min[axis], 1, clipped);
    KeepSide(clipped, axis, clip.max[axis], -1, polygon);
  }
}

DrawList::DrawCall& DrawList::CallFor(const Texture* texture) {
  static const Texture white{Texels(Texture::kWhiteCorner)};
  if (calls.empty() || (texture && texture != calls.back().texture)) {
    calls.push_back({texture ? texture : &white, static_cast<int>(vertices.size()), static_cast<int>(indices.size())});
  }
  return calls.back();
}

}  // namespace qm
