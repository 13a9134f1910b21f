/*
 * Turns a tap on a language row into an index, and on confirmation has the server accept that
 * language before anything changes locally. Rows and panel are tied by one static signal, to which
 * the panel listens only between OnEnable and OnDisable. The index points into the list of locales
 * and is turned into a locale name where one is needed.
 */
#include "login/language_panel_controller.h"

#include "core/constants_data.h"
#include "core/scene_controller.h"
#include "core/ui_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/language_manager.h"
#include "data/level_data_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/ui/toggle.h"

namespace qm {
namespace {

std::string LocaleAt(int index) { return std::string(Localization::kLocales.at(index)); }

}  // namespace

QM_COMPONENT(LanguageItemController);
QM_COMPONENT(LanguagePanelController);

void LanguageItemController::Describe(Schema<LanguageItemController>& schema) {
  schema.Field("id", &LanguageItemController::id)
      .Field("languageCode", &LanguageItemController::languageCode)
      .Field("toggle", &LanguageItemController::toggle)
      .Handler("OnSelect", &LanguageItemController::OnSelect);
}

void LanguageItemController::InitData(bool isCurrentLanguage) { toggle->SetIsOn(isCurrentLanguage); }

void LanguageItemController::LocaleSelected(int index) { LanguageManager::Instance()->ReloadLanguage(LocaleAt(index)); }

void LanguageItemController::OnSelect(bool state) {
  // In a change of language one toggle goes on and another off; only the one going on counts as a
  // choice.
  if (state) onSelectLanguage.Emit(*this);
}

void LanguagePanelController::Describe(Schema<LanguagePanelController>& schema) {
  schema.Base<Popup>()
      .Field("languageToggles", &LanguagePanelController::languageToggles)
      .Handler("OnClickConfirm", &LanguagePanelController::OnClickConfirm);
}

void LanguagePanelController::OnEnable() {
  // OnStart relies on this connection: ticking the present language there must reach languageIndex
  // through the signal.
  LanguageItemController::onSelectLanguage.Connect(
      this, [this](const LanguageItemController& row) { languageIndex = row.GetLanguageId(); });
}

// Ticking the present language also makes it the one that an untouched panel confirms.
void LanguagePanelController::OnStart() {
  for (const auto& row : languageToggles) row->InitData(LocaleAt(row->GetLanguageId()) == Localization::Locale());
}

void LanguagePanelController::OnDisable() { LanguageItemController::onSelectLanguage.Disconnect(this); }

Task<> LanguagePanelController::OnClickConfirm() {
  if (IsClosing()) co_return;
  // Lives in the coroutine's frame, so it lasts through the reload of the records too, and goes at
  // whichever co_return ends the task.
  const LoadingVeil veil;
  // Copied before the wait, so that a row ticked meanwhile cannot make the stored language differ
  // from the one the server accepted.
  const int chosen = languageIndex;
  // The panel may be gone when the answer comes. After the wait its members are reached only once
  // this reference has been tested.
  const Ref self(this);
  bool accepted = false;
  co_await LanguageManager::UpdateLanguageAsync(LocaleAt(chosen), [&] { accepted = true; });
  if (!accepted) co_return;
  // Switched before the caches are dropped and the records fetched, so that what is loaded next is
  // in the new language.
  LanguageItemController::LocaleSelected(chosen);
  if (self) Close();
  Data().ClearCacheData();
  Levels().ClearCacheData();
  // The server names the orbs, pets and items in the player's language: the menu shows them named anew.
  co_await Database().ReloadNamedRecords();
  Loader().LoadScene(ConstantsData::MENU_SCENE);
}

}  // namespace qm
