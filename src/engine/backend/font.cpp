#include "engine/text/font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/text/rich_text.h"

namespace qm {
namespace {

/// Glyphs are measured at a size where whole pixels are exact enough.
constexpr int kMeasureSize = 1000;

/// One font file, opened once and set to each size that is asked for: every opening would keep its own copy of the
/// file's tables and its own shaper.
class Typeface {
 public:
  explicit Typeface(const char* file) : file(file) { TTF_Init(); }
  ~Typeface() {
    font.reset();
    TTF_Quit();
  }

  bool Has(char32_t code) { return TTF_GlyphIsProvided32(Opened(), code); }

  /// The font at that size and outline, until the next call.
  TTF_Font* At(int size, int outline = 0) {
    TTF_Font* opened = Opened();
    if (size != shown.size) {
      if (TTF_SetFontSize(opened, size) != 0) Fail(fmt::format(" at size {}", size));
      shown.size = size;
    }
    if (outline != shown.outline) {
      TTF_SetFontOutline(opened, outline);
      shown.outline = outline;
    }
    return opened;
  }

  /// How far a text moves the pen once shaped. The bars keep overhanging glyphs from counting.
  float Width(std::u32string_view text) {
    int width = 0;
    TTF_SizeUTF8(At(kMeasureSize), fmt::format("|{}|", EncodeUtf8(text)).c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasureSize;
  }

  std::unordered_map<char32_t, float> advances;
  std::unordered_map<std::uint64_t, float> kernings;

 private:
  struct Setting {
    int size = 0, outline = 0;
  };

  TTF_Font* Opened() {
    if (!font) {
      font.reset(TTF_OpenFont(file, kMeasureSize));
      if (!font) Fail("");
      TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
      shown = {kMeasureSize, 0};
    }
    return font.get();
  }

  /// `how` follows the file's name: empty, or " at size 44".
  [[noreturn]] void Fail(std::string_view how) const {
    throw std::runtime_error(fmt::format("Cannot open the font {}{}: {}", file, how, TTF_GetError()));
  }

  const char* file;
  std::unique_ptr<TTF_Font, decltype([](TTF_Font* font) { TTF_CloseFont(font); })> font;
  Setting shown;
};

Typeface& FaceOf(Font font) {
  static Typeface display(QUILLMOOR_DISPLAY_FONT), body(QUILLMOOR_BODY_FONT);
  return font == Font::Display ? display : body;
}

/// The face and the character that stand in for a character of a font.
std::pair<Typeface&, char32_t> Resolve(Font font, char32_t code) {
  for (const Font candidate : {font, Font::Body, Font::Display}) {
    if (FaceOf(candidate).Has(code)) return {FaceOf(candidate), code};
  }
  return {FaceOf(font), U'?'};
}

struct Metrics {
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

Metrics Measure(TTF_Font* font, char32_t code) {
  Metrics metrics;
  TTF_GlyphMetrics32(font, code, &metrics.left, &metrics.right, &metrics.bottom, &metrics.top, &metrics.advance);
  return metrics;
}

}  // namespace

float GlyphAdvance(Font font, char32_t code) {
  const auto [known, isNew] = FaceOf(font).advances.try_emplace(code);
  if (isNew) {
    const auto [face, shown] = Resolve(font, code);
    known->second = static_cast<float>(Measure(face.At(kMeasureSize), shown).advance) / kMeasureSize;
  }
  return known->second;
}

float GlyphKerning(Font font, char32_t left, char32_t right) {
  Typeface& face = FaceOf(font);
  const auto [known, isNew] = face.kernings.try_emplace(std::uint64_t{left} << 32 | right);
  // These fonts keep their kerning where only the shaper reads it.
  if (isNew && face.Has(left) && face.Has(right)) {
    const std::u32string pair{left, right};
    known->second = face.Width(pair) - face.Width(pair.substr(0, 1)) - face.Width(pair.substr(1)) + face.Width({});
  }
  return known->second;
}

float CapitalHeight(Font font) {
  static const auto measure = [](Font of) {
    return static_cast<float>(Measure(FaceOf(of).At(kMeasureSize), U'H').top) / kMeasureSize;
  };
  static const float display = measure(Font::Display), body = measure(Font::Body);
  return font == Font::Display ? display : body;
}

GlyphBitmap RasteriseGlyph(Font font, char32_t code, int size, int outline) {
  const auto [face, shown] = Resolve(font, code);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Shaded(face.At(size, outline), shown, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
  if (!surface) return {};

  // The surface is a whole line high; a shaded one's palette index is the coverage.
  const auto at = [&](int x, int y) { return static_cast<const Uint8*>(surface->pixels)[y * surface->pitch + x]; };
  glm::ivec2 first(surface->w, surface->h), last(-1);
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (at(x, y) == 0) continue;
      first = glm::min(first, {x, y});
      last = glm::max(last, {x, y});
    }
  }
  if (last.x < 0) return {};

  const Metrics plain = Measure(face.At(size), shown);
  const glm::ivec2 pen(outline + std::max(0, -plain.left),
                       outline + std::max(TTF_FontAscent(face.At(size)), plain.top));
  GlyphBitmap bitmap{.size = last - first + 1, .corner = {first.x - pen.x, pen.y - first.y}};
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) bitmap.coverage.push_back(at(x, y));
  }
  return bitmap;
}

}  // namespace qm
