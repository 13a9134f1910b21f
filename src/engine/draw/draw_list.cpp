#include "engine/draw/draw_list.h"

#include <ranges>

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

/// Whether they share some area; a shared edge is none.
bool Overlap(const Rect& one, const Rect& other) {
  return glm::all(glm::lessThan(one.min, other.max)) && glm::all(glm::lessThan(other.min, one.max));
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

  Rect box{polygon.front().position, polygon.front().position};
  for (const Vertex& corner : polygon) box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
  if (view && !Overlap(*view, box)) return;
  Batch& batch = BatchFor(region.texture, box);
  const int first = static_cast<int>(batch.vertices.size()), count = static_cast<int>(polygon.size());
  for (int corner = 2; corner < count; ++corner) {
    for (const int index : {0, corner - 1, corner}) batch.indices.push_back(first + index);
  }
  for (const Vertex& corner : polygon) {
    // In fractions of the texture as it is now, which a band made taller changes.
    const Vec2 uv = region.texture ? region.At(corner.uv) / Vec2(region.texture->Size()) : batch.texture->WhiteUv();
    batch.vertices.push_back({corner.position, uv, Pack(corner.color * state.tint, state.blend)});
  }
}

void DrawList::Clear() {
  state = {};
  for (Batch& batch : std::span(batches).first(used)) {
    batch.boxes.clear();
    batch.vertices.clear();
    batch.indices.clear();
  }
  used = 0;
  joined = false;
}

void DrawList::Clip(const Rect& clip) {
  if (clip.Empty()) return polygon.clear();
  if (std::ranges::all_of(polygon, [&](const Vertex& corner) { return clip.Contains(corner.position); })) return;
  for (const int axis : {0, 1}) {
    KeepSide(polygon, axis, clip.min[axis], 1, clipped);
    KeepSide(clipped, axis, clip.max[axis], -1, polygon);
  }
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture, const Rect& box) {
  static const Texture white{Texels(Texture::kWhiteCorner)};
  joined = false;
  // Plain colour lies on every texture, so any call can carry it.
  const auto carries = [&](const Batch& batch) { return !texture || batch.texture == texture; };
  const auto covers = [&](const Batch& batch) {
    return Overlap(batch.bounds, box) && std::ranges::any_of(batch.boxes | std::views::reverse,
                                                             [&](const Rect& under) { return Overlap(under, box); });
  };
  // It goes back as far as it overlaps nothing drawn between, to the earliest call that can carry it. Joining the first
  // call of a layer rather than the last leaves the later ones free for the layers above, so that stacked pictures
  // from two textures, such as a card's frame, its portrait and its name, take a call a layer however many cards lie
  // side by side. Past the earliest call in reach that can carry it, there is nothing to look for.
  size_t earliest = used - std::min<size_t>(used, kLookBack);
  while (earliest < used && !carries(batches[earliest])) ++earliest;
  size_t chosen = used;
  for (size_t back = used; back > earliest; --back) {
    const Batch& batch = batches[back - 1];
    if (carries(batch)) chosen = back - 1;
    if (back - 1 == earliest || covers(batch)) break;
  }
  if (chosen == used) {
    if (used == batches.size()) batches.emplace_back();
    batches[used++].texture = texture ? texture : &white;
  }
  Batch& batch = batches[chosen];
  batch.bounds =
      batch.boxes.empty() ? box : Rect{glm::min(batch.bounds.min, box.min), glm::max(batch.bounds.max, box.max)};
  batch.boxes.push_back(box);
  return batch;
}

const DrawList::Flat& DrawList::Joined() const {
  if (joined) return flat;
  flat.calls.clear();
  flat.vertices.clear();
  flat.indices.clear();
  for (const Batch& batch : std::span(batches).first(used)) {
    flat.calls.push_back({batch.texture, static_cast<int>(flat.vertices.size()), static_cast<int>(flat.indices.size()),
                          static_cast<int>(batch.vertices.size()), static_cast<int>(batch.indices.size())});
    flat.vertices.insert(flat.vertices.end(), batch.vertices.begin(), batch.vertices.end());
    flat.indices.insert(flat.indices.end(), batch.indices.begin(), batch.indices.end());
  }
  joined = true;
  return flat;
}

}  // namespace qm
