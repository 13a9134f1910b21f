#include "engine/text/glyph_atlas.h"

#include <array>
#include <unordered_map>

#include "engine/draw/dynamic_texture.h"

namespace qm {
namespace {

/// The sizes at which the outline is a whole number of texels.
constexpr std::array kRasterSizes{22, 33, 44, 67, 89, 133};
/// Glyphs do not lie on whole pixels; shrinking them a little keeps their edges from blurring.
constexpr float kOversampling = 1.2f;

int RasterSize(float pixelSize) {
  const auto size = std::ranges::lower_bound(kRasterSizes, pixelSize * kOversampling, std::less{});
  return size == kRasterSizes.end() ? kRasterSizes.back() : *size;
}

/// Adds a bitmap, lowered by `drop`, to one that is large enough to hold it.
void Stamp(GlyphBitmap& target, const GlyphBitmap& stamp, int drop) {
  const Texels offset(stamp.corner.x - target.corner.x, target.corner.y - stamp.corner.y + drop);
  for (int y = std::max(0, -offset.y); y < std::min(stamp.size.y, target.size.y - offset.y); ++y) {
    for (int x = std::max(0, -offset.x); x < std::min(stamp.size.x, target.size.x - offset.x); ++x) {
      auto& texel = target.coverage[(y + offset.y) * target.size.x + x + offset.x];
      texel = std::max(texel, stamp.coverage[y * stamp.size.x + x]);
    }
  }
}

/// The outline and the drop are one shape, so that a fading text shows no seam between them.
GlyphBitmap RasteriseInk(Font font, char32_t code, int size) {
  const auto texels = [&](float share) { return static_cast<int>(std::lround(share * static_cast<float>(size))); };
  GlyphBitmap outline = RasteriseGlyph(font, code, size, texels(kInkOutline));
  Stamp(outline, RasteriseGlyph(font, code, size, 0), 0);

  GlyphBitmap ink{.size = outline.size + Texels(0, texels(kInkDrop)), .corner = outline.corner};
  ink.coverage.resize(static_cast<size_t>(ink.size.x) * ink.size.y);
  for (int drop = 0; drop <= texels(kInkDrop); ++drop) Stamp(ink, outline, drop);
  return ink;
}

GlyphPicture Pack(const GlyphBitmap& glyph, int size) {
  if (glyph.coverage.empty()) return {};
  // A clear border lets the edges fade out instead of being cut by the quad.
  GlyphBitmap padded{.size = glyph.size + 2, .corner = glyph.corner + Texels(-1, 1)};
  padded.coverage.resize(static_cast<size_t>(padded.size.x) * padded.size.y);
  Stamp(padded, glyph, 0);
  const Bitmap bitmap = Bitmap::FromCoverage(padded.size, padded.coverage);

  static DynamicTexture texture;
  const TextureRegion region = texture.Add(bitmap);
  const Vec2 bottomLeft(padded.corner.x, padded.corner.y - padded.size.y);
  return {region, {bottomLeft / Vec2(size), (bottomLeft + Vec2(padded.size)) / Vec2(size)}};
}

}  // namespace

const GlyphPicture& FindGlyph(Font font, char32_t code, GlyphLayer layer, float pixelSize) {
  static std::unordered_map<std::uint64_t, GlyphPicture> glyphs;
  const int size = RasterSize(pixelSize);
  const int variant = size << 2 | static_cast<int>(font) << 1 | static_cast<int>(layer);
  const auto [glyph, isNew] = glyphs.try_emplace(std::uint64_t{code} << 32 | variant);
  if (isNew) {
    glyph->second =
        Pack(layer == GlyphLayer::Ink ? RasteriseInk(font, code, size) : RasteriseGlyph(font, code, size, 0), size);
  }
  return glyph->second;
}

}  // namespace qm
