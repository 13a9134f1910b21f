#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace qm {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

struct TextFormat {
  Font font = Font::Body;
  float size = 30;
  /// A text that overflows its box shrinks until it fits, but not below this size.
  float minSize = kUnbounded;
  /// From one baseline to the next, as a share of the size.
  float lineHeight = 1.25f;
  /// Where the text stands in its box: (0, 0) is the bottom left corner and (1, 1) the top right one.
  Vec2 align{0.5f};
  bool wrap = false;
};

struct PlacedCharacter : MarkedCharacter {
  /// On the baseline, from the top left corner of the box; y points up.
  Vec2 pen{0};
  float advance = 0;

  bool Visible() const { return code > U' ' && code != U'\u00A0'; }
};

/// Where each character of a text stands.
struct TextLayout {
  std::vector<PlacedCharacter> characters;
  /// The size after shrinking.
  float fontSize = 0;
  /// The box around the lines, measured like the pens.
  Rect bounds;
};

/// Lines break at line feeds and, when wrapping, after spaces and hyphens; a word too long for a line is cut. A side
/// of the box that is kUnbounded is as long as the text needs.
TextLayout LayOutText(std::string_view markup, const TextFormat& format, Vec2 box);

}  // namespace qm
