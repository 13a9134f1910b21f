#pragma once

#include "ui/popup.h"

namespace qm {

class Toggle;

/// One row of the language panel.
class LanguageItemController : public Component {
 public:
  static void Describe(Schema<LanguageItemController>& schema);

  /// Raised with the row whose toggle was switched on.
  static inline Signal<const LanguageItemController&> onSelectLanguage;

  void InitData(bool isCurrentLanguage);
  /// The position of its locale among the available ones.
  int GetLanguageId() const { return id; }
  const std::string& GetLanguageCode() const { return languageCode; }

  /// Selects and stores the locale at that position, without telling the server.
  static void LocaleSelected(int index);

 private:
  void OnSelect(bool state);

  int id = 0;
  std::string languageCode = "en";
  Ref<Toggle> toggle;
};

/// Lets the player choose the language, tells the server, and reloads the menu in it. The settings make it under the
/// overlay canvas. When the server refuses or cannot be reached, it stays open and nothing changes.
class LanguagePanelController : public Popup {
 public:
  static void Describe(Schema<LanguagePanelController>& schema);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  Task<> OnClickConfirm();

  std::vector<Ref<LanguageItemController>> languageToggles;
  int languageIndex = 0;
};

}  // namespace qm
