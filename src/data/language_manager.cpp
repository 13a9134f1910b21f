/*
 * Reads the chosen language code from the preferences at start, puts the fallback in place of an
 * empty one, and selects the matching locale. Later changes pass through `ReloadLanguage`, which
 * stores the code before it selects; telling the server is a separate call that leaves the held
 * code alone.
 */
#include "data/language_manager.h"

#include "core/constants_data.h"
#include "engine/scene/component_registry.h"
#include "engine/services/services.h"
#include "engine/text/localization.h"
#include "network/api_controller.h"

namespace qm {

QM_COMPONENT(LanguageManager);

void LanguageManager::OnStart() {
  LoadLanguage();
  if (codeLanguage.empty()) codeLanguage = Localization::kFallback;
  SetLanguage();
}

void LanguageManager::LoadLanguage() { codeLanguage = Platform().preferences.GetString(ConstantsData::LANGUAGE_KEY); }

void LanguageManager::SetLanguage() {
  if (std::ranges::count(Localization::kLocales, codeLanguage) > 0) Localization::SetLocale(codeLanguage);
}

void LanguageManager::ReloadLanguage(std::string code) {
  codeLanguage = std::move(code);
  SaveLanguage(codeLanguage);
  SetLanguage();
}

void LanguageManager::SaveLanguage(std::string_view languageCode) {
  Platform().preferences.SetString(ConstantsData::LANGUAGE_KEY, languageCode);
}

Task<> LanguageManager::UpdateLanguageAsync(std::string languageCode, Action onSuccessCallback, Action onfailCallback) {
  co_await Api().GetDataFromServer(Subdirectory::SetLanguage / languageCode, [&](const std::string& answer) {
    const auto accepted = ReadData<bool>(answer);
    // An answer without a value counts as a refusal, and an action left empty is skipped.
    if (const Action& action = accepted && *accepted ? onSuccessCallback : onfailCallback) action();
  });
}

}  // namespace qm
