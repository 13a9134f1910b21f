#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace qm {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Makes what a player typed safe to put into a text: it is shown as it is, tags and all.
std::string EscapeMarkup(std::string_view text);

struct MarkedCharacter {
  char32_t code = 0;
  std::optional<Color> color;
};

/// The characters of a text with <color=#RRGGBB> or <color=name> tags. Tags nest and need not be closed; anything
/// else in angle brackets is ordinary text.
std::vector<MarkedCharacter> ParseRichText(std::string_view text);

/// The text as the player reads it.
std::string StripMarkup(std::string_view text);

}  // namespace qm
