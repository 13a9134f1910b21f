#include "engine/ui/image.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"

namespace qm {
namespace {

constexpr Color kDim{0x24 / 255.f, 0x18 / 255.f, 0x30 / 255.f, 0.72f};
constexpr int kCornerSegments = 8;

/// Draws what lies within `part` of a picture that covers `whole`.
void DrawPart(DrawList& list, const Picture& picture, const Rect& whole, const Rect& part) {
  if (part.Empty()) return;
  list.Quad(picture.Region().Part({(part.min - whole.min) / whole.Size(), (part.max - whole.min) / whole.Size()}),
            part);
}

}  // namespace

QM_COMPONENT(Image);
QM_COMPONENT(DimLayer);

void Image::Describe(Schema<Image>& schema) {
  schema.Base<Drawable>().Field("picture", &Image::picture).Field("mode", &Image::mode).Field("grey", &Image::grey);
  schema.Field("fill", &Image::fill).Property("amount", &Image::SetFillAmount);
  schema.Field("borderScale", &Image::borderScale).Field("blocksInput", &Image::blocksInput);
  schema.AfterRead(&Image::SizeIfUnsized);
}

void Image::SizeIfUnsized() {
  Node& node = GetNode();
  const auto unsized = [&](int axis) { return node.SizeDelta()[axis] == 0 && node.Anchors().Size()[axis] == 0; };
  node.SetSizeDelta(glm::mix(node.SizeDelta(), picture.Size(), glm::bvec2(unsized(0), unsized(1))));
}

void Image::Draw(DrawList& list) {
  const Rect frame = GetNode().LocalRect();
  if (frame.Empty() || (fill != Fill::None && amount == 0)) return;
  const Picture shown = grey || looksDisabled ? picture.Grey() : picture;

  Rect rect = frame;
  if (picture && mode != ImageMode::Stretch) {
    const Vec2 ratio = frame.Size() / picture.Size();
    const float scale = mode == ImageMode::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    rect = Rect::Around(frame.Center(), picture.Size() * scale);
  }

  if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
    DrawSweep(list, shown.Region(), rect);
  } else if (mode == ImageMode::Stretch && picture.Slice() != Insets()) {
    list.NineSlice(shown, FilledPart(rect, fill, amount), kWhite, borderScale);
  } else {
    DrawPart(list, shown, rect, FilledPart(rect.Intersection(frame), fill, amount));
  }
}

void Image::DrawSweep(DrawList& list, const TextureRegion& region, const Rect& rect) const {
  const auto corner = [&](Vec2 share) { return Vertex{rect.min + rect.Size() * share, share}; };
  const std::vector<Vec2> edge = SweptEdge(fill, amount);
  for (size_t i = 1; i < edge.size(); ++i) {
    list.Polygon(region, std::array{corner(Vec2(0.5f)), corner(edge[i - 1]), corner(edge[i])});
  }
}

void DimLayer::Describe(Schema<DimLayer>& schema) {
  schema.Base<Drawable>().Field("cutOut", &DimLayer::cutOut).Field("cornerRadius", &DimLayer::cornerRadius);
}

DimLayer::DimLayer() { SetColor(kDim); }

std::optional<Rect> DimLayer::Hole() const {
  if (!cutOut || !cutOut->IsActive()) return {};
  const Rect hole = LocalToScreen(GetNode()).Inverse().Bounds(ScreenRect(cutOut)).Intersection(GetNode().LocalRect());
  return hole.Empty() ? std::nullopt : std::optional(hole);
}

bool DimLayer::Covers(Vec2 point) const {
  const auto hole = Hole();
  return GetNode().LocalRect().Contains(point) && !(hole && hole->Contains(point));
}

void DimLayer::Draw(DrawList& list) {
  const Rect all = GetNode().LocalRect();
  const auto hole = Hole();
  if (!hole) return list.Fill(all, kWhite);

  const auto [low, high] = *hole;
  for (const Rect& side : {Rect{all.min, {all.max.x, low.y}}, Rect{{all.min.x, high.y}, all.max},
                           Rect{{all.min.x, low.y}, {low.x, high.y}}, Rect{{high.x, low.y}, {all.max.x, high.y}}}) {
    list.Fill(side, kWhite);
  }
  const float radius = std::min({cornerRadius, hole->Width() / 2, hole->Height() / 2});
  for (const Vec2 outward : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const Vec2 corner = glm::mix(low, high, glm::greaterThan(outward, Vec2(0)));
    const auto onArc = [&](int step) {
      return Vertex{corner + outward * radius * (DirectionOf(90.f * static_cast<float>(step) / kCornerSegments) - 1.f)};
    };
    for (int step = 0; step < kCornerSegments; ++step)
      list.Polygon({}, std::array{Vertex{corner}, onArc(step), onArc(step + 1)});
  }
}

}  // namespace qm
