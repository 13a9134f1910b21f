#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/text/format.h"

namespace qm {

/// The chosen locale and its texts, from assets/text/<locale>/. What a locale lacks is taken from English.
class Localization {
 public:
  static constexpr std::array<std::string_view, 2> kLocales{"en", "es"};
  static constexpr std::string_view kFallback = kLocales[0];

  static const std::string& Locale();
  /// An unknown code chooses the fallback.
  static void SetLocale(std::string_view code);
  static Signal<>& LocaleChanged();

  /// The text of "Table/key", or null.
  static const std::string* Find(std::string_view path);
  /// The same for a key that must exist: a missing one is logged as an error and stands for itself.
  static std::string Get(std::string_view path);
};

/// "Table/key" is that key's text; any other text stands as it is.
std::string LocalizeReference(std::string_view reference);

/// Ask this first about a key that comes from the server.
bool HasText(std::string_view table, std::string_view key);

/// The text in the chosen locale, with {0}, {1}... filled in.
template <class... Args>
std::string Localize(std::string_view table, std::string_view key, const Args&... args) {
  return Substitute(Localization::Get(fmt::format("{}/{}", table, key)), args...);
}

}  // namespace qm
