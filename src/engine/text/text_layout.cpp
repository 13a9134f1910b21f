#include "engine/text/text_layout.h"

#include <span>

namespace qm {
namespace {

/// A text laid out in a box of its own measured size must not wrap or shrink for a rounding error.
constexpr float kTolerance = 0.01f;
constexpr float kShrinkStep = 0.96f;

struct Line {
  size_t begin = 0, end = 0;
  /// Without the spaces that end it.
  float width = 0;
};

struct Paragraph {
  std::vector<Line> lines;
  Vec2 size{0};
  bool cutsWord = false;
};

/// Sets the pens' x along the line that starts at `begin`, and finds where it ends.
Line FillLine(std::span<PlacedCharacter> characters, size_t begin, const TextFormat& format, float width,
              bool& cutsWord) {
  Line line{begin, begin}, atLastBreak = line;
  float x = 0;
  for (size_t i = begin; i < characters.size(); ++i) {
    PlacedCharacter& character = characters[i];
    const char32_t code = character.code;
    if (i > begin) x += GlyphKerning(format.font, characters[i - 1].code, code) * format.size;
    character.pen.x = x;
    character.advance = code < U' ' ? 0 : GlyphAdvance(format.font, code) * format.size;
    x += character.advance;
    if (code > U' ') {
      if (format.wrap && x > width + kTolerance && i > begin) {
        if (atLastBreak.end > begin) return atLastBreak;
        cutsWord = true;
        return line;
      }
      line.width = x;
    }
    line.end = i + 1;
    if (code == U'\n') break;
    if (code == U' ' || (code == U'-' && i > begin && characters[i - 1].Visible())) atLastBreak = line;
  }
  return line;
}

Paragraph BreakLines(std::span<PlacedCharacter> characters, const TextFormat& format, float width) {
  Paragraph paragraph;
  for (size_t next = 0; next < characters.size(); next = paragraph.lines.back().end) {
    paragraph.lines.push_back(FillLine(characters, next, format, width, paragraph.cutsWord));
    paragraph.size.x = std::max(paragraph.size.x, paragraph.lines.back().width);
    paragraph.size.y += format.size * format.lineHeight;
  }
  return paragraph;
}

bool Fits(const Paragraph& paragraph, const TextFormat& format, Vec2 box) {
  // A single line does without the room that keeps lines apart.
  const float height = paragraph.lines.size() > 1 ? paragraph.size.y : format.size;
  return !paragraph.cutsWord && paragraph.size.x <= box.x + kTolerance && height <= box.y + kTolerance;
}

}  // namespace

TextLayout LayOutText(std::string_view markup, const TextFormat& format, Vec2 box) {
  TextLayout layout;
  for (const MarkedCharacter& character : ParseRichText(markup)) layout.characters.push_back({character});

  TextFormat fitted = format;
  Paragraph paragraph = BreakLines(layout.characters, fitted, box.x);
  while (fitted.size > std::max(format.minSize, 1.f) && !Fits(paragraph, fitted, box)) {
    fitted.size = std::max(fitted.size * kShrinkStep, format.minSize);
    paragraph = BreakLines(layout.characters, fitted, box.x);
  }
  layout.fontSize = fitted.size;

  if (box.x == kUnbounded) box.x = paragraph.size.x;
  if (box.y == kUnbounded) box.y = paragraph.size.y;
  const Vec2 corner = (box - paragraph.size) * format.align - Vec2(0, box.y);
  layout.bounds = {corner, corner + paragraph.size};

  // Capitals are centred in their line, so that a label looks centred on its button in either font.
  float baseline = layout.bounds.max.y - fitted.size * (format.lineHeight + CapitalHeight(format.font)) / 2;
  for (const Line& line : paragraph.lines) {
    const float indent = (box.x - line.width) * format.align.x;
    for (size_t i = line.begin; i < line.end; ++i) layout.characters[i].pen += Vec2(indent, baseline);
    baseline -= fitted.size * format.lineHeight;
  }
  return layout;
}

}  // namespace qm
