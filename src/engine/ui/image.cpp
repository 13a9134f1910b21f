/*
 * Draws a picture, or plain colour, into its node's rectangle. Draw first fits the picture to the
 * frame by its mode, then shows the filled share of it by one of three ways: a fan of triangles, a
 * nine-slice or a cut quad.
 */
#include "engine/ui/image.h"

#include "engine/scene/component_registry.h"

namespace qm {
namespace {

/// Draws what lies within `part` of a picture that covers `whole`.
void DrawPart(DrawList& list, const Picture& picture, const Rect& whole, const Rect& part) {
  // The same shares of the rectangle and of the picture's region are taken, so a cut picture keeps
  // its scale.
  if (part.Empty()) return;
  list.Quad(picture.Region().Part({(part.min - whole.min) / whole.Size(), (part.max - whole.min) / whole.Size()}),
            part);
}

}  // namespace

QM_COMPONENT(Image);

void Image::Describe(Schema<Image>& schema) {
  schema.Base<Drawable>().Field("picture", &Image::picture).Field("mode", &Image::mode).Field("grey", &Image::grey);
  // Going through the setter means that an amount read from a file is clamped too.
  schema.Field("fill", &Image::fill).Property("amount", &Image::SetFillAmount);
  schema.Field("borderScale", &Image::borderScale).Field("blocksInput", &Image::blocksInput);
  schema.AfterRead(&Image::SizeIfUnsized);
}

void Image::SizeIfUnsized() {
  Node& node = GetNode();
  // An axis counts as unsized only if its anchors do not spread either, as those would give it a
  // size.
  const auto unsized = [&](int axis) { return node.SizeDelta()[axis] == 0 && node.Anchors().Size()[axis] == 0; };
  node.SetSizeDelta(glm::mix(node.SizeDelta(), picture.Size(), glm::bvec2(unsized(0), unsized(1))));
}

void Image::Draw(DrawList& list) {
  const Rect frame = GetNode().LocalRect();
  if (frame.Empty() || (fill != Fill::None && amount == 0)) return;
  const Picture shown = grey || looksDisabled ? picture.Grey() : picture;

  Rect rect = frame;
  if (picture && mode != ImageMode::Stretch) {
    // A 100 x 100 picture in a 200 x 100 frame has the ratios 2 and 1: Contain draws it at 100 x
    // 100, Cover at 200 x 200, which the intersection below cuts back to the frame.
    const Vec2 ratio = frame.Size() / picture.Size();
    const float scale = mode == ImageMode::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    rect = Rect::Around(frame.Center(), picture.Size() * scale);
  }

  if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
    DrawSweep(list, shown.Region(), rect);
  } else if (mode == ImageMode::Stretch && picture.Slice() != Insets()) {
    // The shortened rectangle is sliced anew, which keeps the borders at both ends of a bar.
    list.NineSlice(shown, FilledPart(rect, fill, amount), kWhite, borderScale);
  } else {
    DrawPart(list, shown, rect, FilledPart(rect.Intersection(frame), fill, amount));
  }
}

void Image::DrawSweep(DrawList& list, const TextureRegion& region, const Rect& rect) const {
  const auto corner = [&](Vec2 share) { return Vertex{rect.min + rect.Size() * share, share}; };
  const std::vector<Vec2> edge = SweptEdge(fill, amount);
  // Each pair of neighbouring edge points makes a triangle with the centre.
  for (size_t i = 1; i < edge.size(); ++i) {
    list.Polygon(region, std::array{corner(Vec2(0.5f)), corner(edge[i - 1]), corner(edge[i])});
  }
}

}  // namespace qm
