/*
 * Looks texts up by path, first in the chosen locale's catalog and then in the fallback's. A
 * catalog is loaded when a lookup first needs it and is then kept, so changing the locale only
 * swaps a name and emits a signal. Get builds on Find and turns a miss into a logged error.
 */
#include "engine/text/localization.h"

#include <algorithm>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/text/text_catalog.h"

namespace qm {
namespace {

std::string chosenLocale(Localization::kFallback);

const TextCatalog& CatalogOf(std::string_view locale) {
  // Nothing is erased and map nodes do not move, so the pointers that Find returns outlast later
  // loads.
  static std::map<std::string, TextCatalog, std::less<>> catalogs;
  if (const auto loaded = catalogs.find(locale); loaded != catalogs.end()) return loaded->second;
  return catalogs.emplace(locale, LoadTextCatalog(AssetFolder() / "text" / locale)).first->second;
}

}  // namespace

const std::string& Localization::Locale() { return chosenLocale; }

void Localization::SetLocale(std::string_view code) {
  // Comes before the comparison, so that an unknown code emits nothing while the fallback is
  // already chosen.
  if (std::ranges::find(kLocales, code) == kLocales.end()) code = kFallback;
  if (code == chosenLocale) return;
  chosenLocale = code;
  LocaleChanged().Emit();
}

Signal<>& Localization::LocaleChanged() {
  static Signal<> signal;
  return signal;
}

const std::string* Localization::Find(std::string_view path) {
  for (const std::string_view locale : {std::string_view(chosenLocale), kFallback}) {
    const TextCatalog& catalog = CatalogOf(locale);
    if (const auto found = catalog.find(path); found != catalog.end()) return &found->second;
  }
  return nullptr;
}

std::string Localization::Get(std::string_view path) {
  if (const std::string* text = Find(path)) return *text;
  Log::Error("There is no text {}", path);
  // "Menu/power" gives "power". Without a slash, npos + 1 wraps to 0 and the whole path is
  // returned.
  return std::string(path.substr(path.find('/') + 1));
}

bool HasText(std::string_view table, std::string_view key) {
  return Localization::Find(fmt::format("{}/{}", table, key)) != nullptr;
}

std::string LocalizeReference(std::string_view reference) {
  return reference.find('/') == std::string_view::npos ? std::string(reference) : Localization::Get(reference);
}

}  // namespace qm
