/*
 * Converts between UTF-8 and code points, and reads colour markup into characters that carry their
 * colour. The tag helpers cut what they recognise off the front of the view and otherwise leave it
 * untouched, so ParseRichText can try them in turn and fall back to a plain character. StripMarkup
 * encodes the parser's result again.
 */
#include "engine/text/rich_text.h"

#include <bit>

#include "engine/base/text.h"

namespace qm {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kEscapedBracket = "<lt>";
constexpr std::string_view kOpenColor = "<color=";
constexpr std::string_view kCloseColor = "</color>";

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones give the length of the sequence: none for ASCII, 2 for 0xC3, and 1 for a
  // continuation byte that follows no lead. The bytes C3 A9 decode as 3 << 6 | 0x29 = 0xE9.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and is read next as the start of a character of
    // its own.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
  if (!text.starts_with(kOpenColor)) return {};
  const size_t end = text.find('>');
  if (end == std::string_view::npos) return {};
  const auto color = ParseColor(text.substr(kOpenColor.size(), end - kOpenColor.size()));
  // A tag whose colour cannot be parsed is not consumed, so its characters are shown.
  if (color) text.remove_prefix(end + 1);
  return color;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) codes += TakeCharacter(text);
  return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t code : text) {
    const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // The cast to char keeps the low byte: 0xFF80 >> 2 ends in 0xE0, so U+20AC becomes E2 82 AC.
    const unsigned lead = trailing == 0 ? 0 : 0xFF80u >> trailing;
    bytes += static_cast<char>(lead | code >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  }
  return bytes;
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  // Every tag starts with '<', so replacing that alone is enough. A typed "<lt>" becomes
  // "<lt>lt>", which parses back to "<lt>".
  for (const char& byte : text) escaped += byte == '<' ? kEscapedBracket : std::string_view(&byte, 1);
  return escaped;
}

std::vector<MarkedCharacter> ParseRichText(std::string_view text) {
  std::vector<MarkedCharacter> characters;
  std::vector<std::optional<Color>> colors{std::nullopt};
  while (!text.empty()) {
    if (const auto color = TakeColorTag(text)) {
      colors.push_back(color);
    } else if (TakePrefix(text, kCloseColor)) {
      // The bottom entry, no colour, must stay for colors.back(). A surplus closing tag is
      // swallowed without effect.
      if (colors.size() > 1) colors.pop_back();
    } else {
      characters.push_back({TakePrefix(text, kEscapedBracket) ? U'<' : TakeCharacter(text), colors.back()});
    }
  }
  return characters;
}

std::string StripMarkup(std::string_view text) {
  std::u32string codes;
  for (const MarkedCharacter& character : ParseRichText(text)) codes += character.code;
  return EncodeUtf8(codes);
}

}  // namespace qm
