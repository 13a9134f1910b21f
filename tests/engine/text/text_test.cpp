/*
 * Checks number formatting, colour markup, text layout, glyph rasterising and localization against
 * exact results. The layout tests measure their boxes with the font itself, then regroup the
 * placed characters into lines, so they rest on few fixed pixel counts. The localization tests set
 * a locale, look texts up and then take the logged errors, since a missing key shows up both in
 * the returned text and in the log. The last test reads each locale's catalog directly and
 * compares them key by key.
 */
#include <regex>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/text/font.h"
#include "engine/text/localization.h"
#include "engine/text/text_catalog.h"
#include "engine/text/text_layout.h"
#include "tests/support/engine_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Characters that share a baseline form a line. Baselines go down as y falls, so the descending
// map yields the top line first. Trimming drops the space left where a line wrapped.
std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::map<float, std::u32string, std::greater<>> byBaseline;
  for (const PlacedCharacter& character : layout.characters) byBaseline[character.pen.y] += character.code;
  std::vector<std::string> lines;
  for (const auto& [baseline, line] : byBaseline) lines.emplace_back(Trim(EncodeUtf8(line)));
  return lines;
}

// Unbounded and unwrapped, so the width is that of a single line in the default style.
float WidthOf(std::string_view text) { return LayOutText(text, {}, Vec2(kUnbounded)).bounds.Width(); }

// A set, because a translation may reorder or repeat its placeholders without losing one.
std::set<std::string> PlaceholdersOf(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

TEST(Format, WritesTheNumberForms) {
  // 999.5 rounds up into a new digit group, -0.2 rounds to zero without keeping its minus, and 2.5
  // goes away from zero rather than to the even 2.
  EXPECT_THAT((std::array{FormatN0(999), FormatN0(999.5), FormatN0(-1234567), FormatN0(-0.2), FormatN0(2.5)}),
              ElementsAre("999", "1,000", "-1,234,567", "0", "3"));
  EXPECT_THAT((std::array{FormatD2(7), FormatD2(123), FormatD2(-7)}), ElementsAre("07", "123", "-07"));
  EXPECT_THAT((std::array{FormatAmount(0), FormatAmount(1200), FormatAmount(1234.5), FormatAmount(0.126)}),
              ElementsAre("0", "1,200", "1,234.5", "0.13"));
}

TEST(Format, FillsEachPlaceholderOnce) {
  // The first argument is itself "{1}". It is inserted as plain text and not scanned again, so it
  // survives as "{1}" while the pattern's own {1} becomes 5. Placeholders without an argument and
  // a lone brace stay as they are.
  EXPECT_EQ(Substitute("{1}{0} {0} {2} {x} {", "{1}", 5), "5{1} {1} {2} {x} {");
}

TEST(Markup, ColoursNestAndNeedNotClose) {
  std::vector<std::optional<Color>> colors;
  // The leading close tag has nothing to close and is dropped. After green closes, d falls back to
  // red, which is still open at the end.
  for (const auto& character : ParseRichText("</color>a<color=red>b<color=#00FF00>c</color>d")) {
    colors.push_back(character.color);
  }
  EXPECT_THAT(colors, ElementsAre(std::nullopt, ParseColor("red"), Color(0, 1, 0, 1), ParseColor("red")));
  // The two last bytes begin a three-byte character that never finishes, and together become one
  // replacement character.
  EXPECT_EQ(StripMarkup("1 < 2 <color=nonsense> \xE2\x82"), "1 < 2 <color=nonsense> \uFFFD");
}

TEST(Markup, EscapedTextIsShownAsTyped) {
  const std::string typed = "<color=red>ñ€🌱<lt></color>";
  EXPECT_EQ(StripMarkup(EscapeMarkup(typed)), typed);
}

TEST(TextLayout, WrapsAtSpacesAndCutsOnlyWordsThatFitNoLine) {
  // Wide enough for six zeros and a space, but not for seven zeros.
  const Vec2 box(WidthOf("000 000"), kUnbounded);
  // The tag takes no width, so "000 000" fills the first line and "00" moves down. The newline
  // sets "0" apart, and the nine zeros, too long for any line, are cut after six.
  EXPECT_THAT(LinesOf(LayOutText("000 <color=red>000 00\n0 000000000", {.wrap = true}, box)),
              ElementsAre("000 000", "00", "0", "000000", "000"));
  EXPECT_THAT(LinesOf(LayOutText("000 000 000", {}, box)), ElementsAre("000 000 000"));
}

TEST(TextLayout, AlignsInItsBoxIgnoringTrailingSpaces) {
  const TextLayout layout = LayOutText("Moor ", {.align = {1, 0}}, {400, 100});
  // The trailing space is left out of the width, otherwise the word would stand one space short of
  // the right edge.
  EXPECT_NEAR(layout.characters[0].pen.x, 400 - WidthOf("Moor"), 0.01);
  EXPECT_FLOAT_EQ(layout.bounds.min.y, -100);
}

TEST(TextLayout, ShrinksToFitButNotBelowTheMinimum) {
  // With wrapping on, the word could also be cut in two; the single line shows that shrinking is
  // tried first.
  const Vec2 box(WidthOf("Laboratorio") * 0.8f, 200);
  const TextLayout fitted = LayOutText("Laboratorio", {.minSize = 10, .wrap = true}, box);
  EXPECT_THAT(LinesOf(fitted), ElementsAre("Laboratorio"));
  EXPECT_NEAR(fitted.fontSize, 23.5, 0.5);
  // Fitting would take a size of about 23.5, so the text stops at 28 and stays wider than its box.
  EXPECT_EQ(LayOutText("Laboratorio", {.minSize = 28}, box).fontSize, 28);
}

// Each font is one face set to each size in turn: what was drawn or measured before must not show in a glyph.
TEST(Font, AGlyphIsTheSameWhateverWasDrawnOrMeasuredBefore) {
  struct Shape {
    glm::ivec2 size, corner;
    std::vector<std::uint8_t> coverage;
    bool operator==(const Shape&) const = default;
  };
  const auto draw = [](Font font, int size, int outline) {
    GlyphBitmap glyph = RasteriseGlyph(font, U'g', size, outline);
    return Shape{glyph.size, glyph.corner, std::move(glyph.coverage)};
  };
  const Shape plain = draw(Font::Display, 44, 0), outlined = draw(Font::Display, 44, 4),
              body = draw(Font::Body, 133, 0);
  // These two guard against empty or identical bitmaps, with which the equalities below would
  // prove nothing.
  EXPECT_GT(outlined.size.x, plain.size.x);
  EXPECT_GT(body.size.y, plain.size.y);

  // Kerning, an advance and a smaller outlined glyph all use the same face between the first
  // drawings and their repeats.
  GlyphKerning(Font::Display, U'A', U'V');
  GlyphAdvance(Font::Display, U'\u00f1');
  draw(Font::Display, 22, 2);
  EXPECT_EQ(draw(Font::Display, 44, 0), plain);
  EXPECT_EQ(draw(Font::Display, 44, 4), outlined);
  EXPECT_EQ(draw(Font::Body, 133, 0), body);
}

TEST(Localization, ALocaleEndsWithItsEngine) {
  ManualClock clock;
  LoadedDice dice;
  {
    const Engine engine(clock, dice);
    Localization::SetLocale("es");
  }
  EXPECT_EQ(Localization::Locale(), "en");
}

TEST(Localization, FollowsTheLocaleAndReportsMissingKeys) {
  Localization::SetLocale("es");
  EXPECT_THAT(Localize("Common", "showcase_story", 12), HasSubstr("<color=#e8503f>12 de daño</color>"));
  Localization::SetLocale("xx");
  // An unknown locale yields the English text and logs nothing; the only error expected below is
  // for the absent key.
  EXPECT_THAT(Localize("Common", "showcase_story", 12), HasSubstr("lane.\nAre"));
  EXPECT_EQ(Localize("Common", "absent"), "absent");
  EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("Common/absent")));
}

// A server's rarity names are either keys or plain words.
TEST(Localization, AReferenceIsLocalisedAndAPlainWordStands) {
  Localization::SetLocale("es");
  EXPECT_EQ(LocalizeReference("Common/card_equipped"), Localize("Common", "card_equipped"));
  EXPECT_NE(LocalizeReference("Common/card_equipped"), "Common/card_equipped");
  EXPECT_EQ(LocalizeReference("Legendary"), "Legendary");
  Localization::SetLocale("en");
  // A plain word must not be reported as a missing key.
  EXPECT_THAT(TakeLoggedErrors(), testing::IsEmpty());
}

TEST(Localization, EveryLocaleHasEveryKeyAndPlaceholder) {
  std::map<std::string, std::map<std::string_view, std::set<std::string>>> placeholders;
  for (const std::string_view locale : Localization::kLocales) {
    for (const auto& [key, text] : LoadTextCatalog(AssetFolder() / "text" / locale)) {
      placeholders[key][locale] = PlaceholdersOf(text);
    }
  }
  // With no keys loaded the loops below would pass without checking anything.
  ASSERT_FALSE(placeholders.empty());
  for (const auto& [key, byLocale] : placeholders) {
    for (const std::string_view locale : Localization::kLocales) {
      // Fails both when a locale lacks the key and when its placeholders differ from those of the
      // first locale that has it.
      EXPECT_THAT(byLocale, testing::Contains(testing::Pair(locale, byLocale.begin()->second))) << key;
    }
  }
}

}  // namespace
}  // namespace qm
