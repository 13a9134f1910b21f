/*
 * Trims, splits, changes case and parses numbers and colours. The number parsers share one
 * template that trims first, and a colour is read as pairs of hexadecimal digits through that same
 * template. Text that does not parse gives nullopt rather than an exception.
 */
#include "engine/base/text.h"

#include <charconv>

namespace qm {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#ffffff"},  {"black", "#33203a"},  {"red", "#e8503f"},    {"green", "#7cc444"}, {"blue", "#4fb4f5"},
    {"yellow", "#ffc93c"}, {"orange", "#ffab2e"}, {"purple", "#c05ae0"}, {"grey", "#a09eba"},  {"clear", "#ffffff00"}};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text, auto... base) {
  text = Trim(text);
  // from_chars takes a minus sign but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
  // Parsing must use up the whole text: "12px" stops early and fails, as do empty text and a
  // number too large for the type.
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

/// Moves the letters of the alphabet that begins with `from` into the one that begins with `to`.
std::string ChangeCase(std::string text, int from, int to) {
  // In UTF-8 the letters from "À" to "þ" share their first byte; their second ones lie as far apart as "A" and "a".
  constexpr int kPlainLetters = 26, kAccentedLetters = 31, kArithmeticSign = 0x17;
  // 0x80 for capitals and 0xA0 for small letters. "é" is C3 A9, so its accent is 9, and going to
  // capitals takes 0x20 off to give C3 89, "É". The sign at 0x17 is "×" or "÷" and stays, as do
  // "ß" and "ÿ", which lie just past the 31 letters.
  const int firstAccented = 0x80 + from - 'A';
  bool afterLead = false;
  for (char& letter : text) {
    const int byte = static_cast<unsigned char>(letter);
    const int accent = byte - firstAccented;
    const bool accented = afterLead && accent >= 0 && accent < kAccentedLetters && accent != kArithmeticSign;
    if (accented || (byte >= from && byte < from + kPlainLetters)) letter = static_cast<char>(byte + to - from);
    afterLead = byte == 0xC3;
  }
  return text;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  // Text of blanks alone has no first letter, and substr would throw on npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToUpper(std::string text) { return ChangeCase(std::move(text), 'a', 'A'); }
std::string ToLower(std::string text) { return ChangeCase(std::move(text), 'A', 'a'); }

std::vector<std::string> Split(std::string_view text, char separator) {
  // Begins with one piece, so empty text gives one empty piece, and "a,,b," gives "a", "", "b" and
  // "".
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!(text = Trim(text)).empty()) {
    // The words are views into the caller's text, which must outlive them. The last word has no
    // blank after it, and substr then takes all that is left.
    words.push_back(text.substr(0, text.find_first_of(kBlanks)));
    text.remove_prefix(words.back().size());
  }
  return words;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, code] : kNamedColors) {
    if (text == name) text = code;
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  // Opacity stays 1 when only six digits follow: "#ff8000" sets three channels to 1, 128/255 and
  // 0.
  Color color = kWhite;
  for (int channel = 0; 2 * channel + 1 < std::ssize(text); ++channel) {
    const auto byte = ParseNumber<unsigned>(text.substr(2 * channel + 1, 2), 16);
    if (!byte) return std::nullopt;
    color[channel] = static_cast<float>(*byte) / 255;
  }
  return color;
}

}  // namespace qm
