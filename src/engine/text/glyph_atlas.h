#pragma once

#include "engine/draw/texture.h"
#include "engine/text/font.h"

namespace qm {

/// How far the ink reaches around a glyph, and how much further below it, as shares of the font size.
inline constexpr float kInkOutline = 0.09f;
inline constexpr float kInkDrop = 0.07f;

enum class GlyphLayer { Face, Ink };

/// A white picture of a glyph.
struct GlyphPicture {
  TextureRegion region;
  /// Around the pen, in shares of the font size; empty for a glyph that draws nothing.
  Rect bounds;
};

/// The glyph, sharp enough to be shown `pixelSize` window pixels large. Glyphs are rasterised when first asked for, at
/// one of a few sizes, so that a text which grows or shrinks does not fill the atlas.
const GlyphPicture& FindGlyph(Font font, char32_t code, GlyphLayer layer, float pixelSize);

}  // namespace qm
