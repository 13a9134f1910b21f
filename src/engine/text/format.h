#pragma once

#include <fmt/format.h>

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace qm {

/// The form n0: whole, with halves rounded away from zero, and grouped. 12449.5 is "12,450".
std::string FormatN0(double value);
/// The form D2: at least two digits. 7 is "07".
std::string FormatD2(long long value);
/// The form #,##0.##: grouped, with up to two decimals. 1234.5 is "1,234.5".
std::string FormatAmount(double value);

/// The pattern with {0}, {1}... replaced by the values. A placeholder without a value stays as it is.
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values);

template <class... Args>
std::string Substitute(std::string_view pattern, const Args&... args) {
  return FillPlaceholders(pattern, std::array<std::string, sizeof...(Args)>{fmt::to_string(args)...});
}

}  // namespace qm
