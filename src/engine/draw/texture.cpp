/*
 * Keeps an ordered log of writes, from which a reader fetches what came after the serial it last
 * saw.
 */
#include "engine/draw/texture.h"

namespace qm {

Texture::Texture(Texels size) : size(size) { Wipe(); }

void Texture::Wipe(int fromRow, std::optional<int> toRow) {
  // The blank patch replaces all that came before it there.
  const Texels area(size.x, std::min(toRow.value_or(size.y), size.y) - fromRow);
  // A new texture has no patches and needs no blanking.
  if (!patches.empty() && area.y > 0) {
    Write(Texels(0, fromRow), area, [area] { return Bitmap(area); });
    patches.back().wipe = true;
  }
  if (fromRow > 0) return;
  Write(Texels(0), Texels(kWhiteCorner), [] { return Bitmap(Texels(kWhiteCorner), {255, 255, 255, 255}); });
  wipe = patches.back().serial;
}

TextureRegion Texture::Region(Texels corner, Texels area) const {
  return {this, {Vec2(corner.x, corner.y + area.y), Vec2(corner.x + area.x, corner.y)}};
}

void Texture::Lengthen(int rows) { size.y = std::max(size.y, rows); }

void Texture::Write(Texels corner, Texels area, std::function<Bitmap()> pixels) {
  // Taken before the erasure, which may remove the last patch, so that serials keep rising.
  const int serial = patches.empty() ? 1 : patches.back().serial + 1;
  // Only patches wholly covered go. One that is partly covered stays, earlier in the list, and the
  // new patch goes over it.
  std::erase_if(patches, [&](const Patch& old) {
    const Texels overhang = old.corner + old.size - (corner + area);
    return old.corner.x >= corner.x && old.corner.y >= corner.y && overhang.x <= 0 && overhang.y <= 0;
  });
  patches.push_back({serial, corner, area, std::move(pixels)});
}

std::span<const Texture::Patch> Texture::PatchesAfter(int serial) const {
  // The search relies on serials in rising order, which erasing keeps.
  return {std::ranges::upper_bound(patches, serial, {}, &Patch::serial), patches.end()};
}

}  // namespace qm
