/*
 * Gives the rest of the client one place to show notices and tooltips, passing each call on to the
 * panel that does the work. Callbacks are moved along to the notice panel.
 */
#include "core/ui_controller.h"

#include "core/constants_data.h"
#include "core/tooltip_controller.h"
#include "core/verify_notification_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"

namespace qm {

QM_COMPONENT(UIController);

void UIController::Describe(Schema<UIController>& schema) {
  schema.Field("notifyPanel", &UIController::notifyPanel)
      .Field("tooltip", &UIController::tooltip)
      .Field("loadingPanel", &UIController::loadingPanel);
}

void UIController::OnStart() {
  // From here on the shared instance is this component, and its node outlives the scene it came
  // from.
  Register();
  GetNode().SurviveSceneLoads();
}

void UIController::ShowNotify(std::string_view text, NotifyType type, Action callback) {
  notifyPanel->InitVerifyPanel(type, text, std::move(callback));
}

void UIController::ShowSelectNotify(std::string_view message, NotifyType type, Action callback) {
  // This panel call takes the message before the type, the reverse of InitVerifyPanel.
  notifyPanel->InitSelectionPanel(message, type, std::move(callback));
}

void UIController::ShowError(std::string_view key, Action callback) {
  // The key is looked up in the error table, whereas ShowNotify expects finished text.
  ShowNotify(Localize(ConstantsData::STR_TABLE_ERROR, key), NotifyType::Normal, std::move(callback));
}

bool UIController::IsNotifying() const { return notifyPanel->IsActive(); }

void UIController::ShowTooltip(std::string_view message) { tooltip->Init(message); }

}  // namespace qm
