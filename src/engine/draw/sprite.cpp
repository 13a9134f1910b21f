/*
 * Draws one picture as a nine-slice, laid out around its pivot.
 */
#include "engine/draw/sprite.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(Sprite);

void Sprite::Describe(Schema<Sprite>& schema) {
  schema.Base<Drawable>()
      .Field("picture", &Sprite::picture)
      .Field("size", &Sprite::size)
      .Field("pivot", &Sprite::pivot)
      .Field("grey", &Sprite::grey)
      .Field("flipX", &Sprite::flipX);
}

Rect Sprite::Bounds() const {
  // The pivot as a share of the size, so that it holds when stretched: a share of (0.5, 0) at 100
  // by 50 spans (-50, 0) to (50, 50).
  const Vec2 share = pivot.value_or(picture ? picture.Pivot() / picture.Size() : Vec2(0.5f));
  const Vec2 extent = Size();
  return {-share * extent, (1.f - share) * extent};
}

void Sprite::Draw(DrawList& list) {
  if (!picture) return;
  if (flipX) list.state.transform.x *= -1;
  list.NineSlice(grey ? picture.Grey() : picture, Bounds(), kWhite, PixelSize());
}

}  // namespace qm
