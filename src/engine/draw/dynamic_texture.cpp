#include "engine/draw/dynamic_texture.h"

#include "engine/draw/atlas.h"

namespace qm {

DynamicTexture::DynamicTexture(Texels size) : size(size), packer(size) {
  const Atlas::Place place = Atlas::Baked().Reserve(AtlasIndex::kInterfacePage, size);
  texture = place.texture;
  corner = place.corner;
}

std::optional<TextureRegion> DynamicTexture::Add(Bitmap bitmap) {
  const Texels inner = bitmap.size;
  const std::optional<Texels> place = packer.Place(inner + 2);
  if (!place) return std::nullopt;
  texture->Write(corner + *place, inner + 2, [bitmap = std::move(bitmap)] {
    Bitmap framed(bitmap.size + 2);
    for (int y = 0; y < bitmap.size.y; ++y) {
      for (int x = 0; x < bitmap.size.x; ++x) framed.At(x + 1, y + 1) = bitmap.At(x, y);
    }
    return framed;
  });
  return texture->Region(corner + *place + 1, inner);
}

void DynamicTexture::Clear() {
  packer = ShelfPacker(size);
  texture->Write(corner, size, [area = size] { return Bitmap(area); });
}

}  // namespace qm
