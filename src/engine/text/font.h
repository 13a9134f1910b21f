#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace qm {

/// Display is for titles, buttons, names and damage; Body for numbers and running text.
enum class Font { Display, Body };

/// How much of each texel a glyph covers, top row first.
struct GlyphBitmap {
  glm::ivec2 size{0};
  /// From the pen, on the baseline, to the top left corner; y points up.
  glm::ivec2 corner{0};
  std::vector<std::uint8_t> coverage;
};

// The backend reads the font files, which needs no window. Measures are shares of the font size. A character that a
// font lacks is taken from the other font, and failing that is a question mark.

/// How far the pen moves for a character.
float GlyphAdvance(Font font, char32_t code);
/// What is added to that between two characters.
float GlyphKerning(Font font, char32_t left, char32_t right);
float CapitalHeight(Font font);

/// The glyph at `size` texels; with an `outline`, the band that reaches that far to both sides of its edges.
GlyphBitmap RasteriseGlyph(Font font, char32_t code, int size, int outline);

}  // namespace qm
