#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace qm {

std::string_view Trim(std::string_view text);
/// In capitals or without them, as far as the letters of Western Europe go.
std::string ToUpper(std::string text);
std::string ToLower(std::string text);

/// The pieces between separators, empty ones too.
std::vector<std::string> Split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);

/// The number that the whole text spells, blanks around it aside.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// "#RRGGBB", "#RRGGBBAA" or the name of a colour.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace qm
