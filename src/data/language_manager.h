#pragma once

#include "core/singleton.h"

namespace qm {

/// Keeps the chosen language in step between the preferences, the texts on screen and the server. The first one
/// survives scene loads.
class LanguageManager : public PersistentSingleton<LanguageManager> {
 public:
  void LoadLanguage();
  /// Selects the locale of the present code. A code that no locale has leaves the selection as it is.
  void SetLanguage();
  /// Stores and selects a code, such as the one in the player's record.
  void ReloadLanguage(std::string code);
  static void SaveLanguage(std::string_view languageCode);

  /// Tells the server. When the request itself fails, neither action runs.
  static Task<> UpdateLanguageAsync(std::string languageCode, Action onSuccessCallback, Action onfailCallback = {});

 private:
  void OnStart() override;

  std::string codeLanguage;
};

}  // namespace qm
