#include "engine/draw/dynamic_texture.h"

#include "engine/draw/atlas.h"

namespace qm {

DynamicTexture::DynamicTexture(Texels band) : bandSize(band) {}

TextureRegion DynamicTexture::Add(Bitmap bitmap) {
  const Texels inner = bitmap.size, framed = inner + 2;
  std::optional<Texels> place;
  size_t chosen = 0;
  while (chosen < bands.size() && !(place = bands[chosen].packer.Place(framed))) ++chosen;
  if (!place) place = AddBand(glm::max(bandSize, framed)).packer.Place(framed);
  const Band& band = bands[chosen];
  band.texture->Write(band.corner + *place, framed, [bitmap = std::move(bitmap)] {
    Bitmap bordered(bitmap.size + 2);
    for (int y = 0; y < bitmap.size.y; ++y) {
      for (int x = 0; x < bitmap.size.x; ++x) bordered.At(x + 1, y + 1) = bitmap.At(x, y);
    }
    return bordered;
  });
  return band.texture->Region(band.corner + *place + 1, inner);
}

DynamicTexture::Band& DynamicTexture::AddBand(Texels size) {
  // Beside its other blocks, so that the glyphs of a text, made at different times, lie on one band.
  const Atlas::Place place = Atlas::Baked().Reserve(size, bands.empty() ? nullptr : bands.back().texture);
  return bands.emplace_back(Band{place.texture, place.corner, size, ShelfPacker(size)});
}

void DynamicTexture::Clear() {
  // The blank patch replaces those of the bitmaps, which the texture would otherwise keep.
  for (Band& band : bands) {
    band.packer = ShelfPacker(band.size);
    band.texture->Write(band.corner, band.size, [area = band.size] { return Bitmap(area); });
  }
}

}  // namespace qm
