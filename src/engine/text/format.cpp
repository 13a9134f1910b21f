/*
 * Turns numbers into display text and fills numbered placeholders; FormatN0 and FormatAmount share
 * Grouped for rounding and commas.
 */
#include "engine/text/format.h"

#include <cmath>

#include "engine/base/text.h"

namespace qm {
namespace {

std::string Grouped(double value, int decimals) {
  const double unit = std::pow(10, decimals);
  const double rounded = std::round(value * unit) / unit;
  std::string text = fmt::format("{:.{}f}", std::abs(rounded), decimals);
  // Goes left from the point: "1234567" becomes "1234,567", then "1,234,567".
  for (auto end = std::min(text.find('.'), text.size()); end > 3; end -= 3) text.insert(end - 3, ",");
  // The rounded value decides the sign, so -0.001 gives "0" and not "-0".
  return rounded < 0 ? "-" + text : text;
}

}  // namespace

std::string FormatN0(double value) { return Grouped(value, 0); }

// The width counts the minus sign: -7 is "-07".
std::string FormatD2(long long value) { return fmt::format("{:0{}}", value, value < 0 ? 3 : 2); }

std::string FormatAmount(double value) {
  std::string text = Grouped(value, 2);
  // Two decimals ensure a point, which shields whole zeros: "1,200.00" becomes "1,200".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string_view::npos;
    const int index =
        close == std::string_view::npos ? -1 : ParseInt(pattern.substr(at + 1, close - at - 1)).value_or(-1);
    if (index >= 0 && index < std::ssize(values)) {
      text += values[index];
      // Continues after the brace, so placeholders inside an inserted value are not filled.
      at = close;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

}  // namespace qm
