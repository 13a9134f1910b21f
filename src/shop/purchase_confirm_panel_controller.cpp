/*
 * Fills the confirmation with a description and a price, and passes the player's choice to one of
 * two callbacks. InitData stores the callbacks and picks the rows to show; both buttons then end
 * in Answer.
 */
#include "shop/purchase_confirm_panel_controller.h"

#include "core/tool_helper.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

void ShowRow(Text& text, int amount) {
  text.SetText(FormatN0(amount));
  // The text's parent is its row. Nothing here hides a row again, so one that starts active would
  // stay beside the price.
  text.GetNode().Parent()->SetActive(true);
}

}  // namespace

QM_COMPONENT(PurchaseConfirmPanelController);

void PurchaseConfirmPanelController::Describe(Schema<PurchaseConfirmPanelController>& schema) {
  using Self = PurchaseConfirmPanelController;
  schema.Field("desTxt", &Self::desTxt).Field("priceArea", &Self::priceArea).Field("confirmBtn", &Self::confirmBtn);
  schema.Field("goldTxt", &Self::goldTxt).Field("gemTxt", &Self::gemTxt).Field("gmoxaTxt", &Self::gmoxaTxt);
  schema.Handler("OnClickConfirm", &Self::OnClickConfirm).Handler("OnClickCancel", &Self::OnClickCancel);
}

void PurchaseConfirmPanelController::InitData(std::string description, Price price, Action onConfirm, Action onCancel) {
  confirmCallback = std::move(onConfirm);
  cancelCallback = std::move(onCancel);
  desTxt->SetText(std::move(description));

  if (price.gmoxa > 0) {
    ShowRow(*gmoxaTxt, price.gmoxa);
  } else if (price.gem > 0) {
    ShowRow(*gemTxt, price.gem);
  } else if (price.gold > 0) {
    // With a price of 500 and 300 gold held, this row shows 300 and the gem row what
    // GemsForShortfall asks for the missing 200.
    ShowRow(*goldTxt, std::min(price.gold, User().Gold()));
    if (const int gems = ToolHelper::GemsForShortfall(price.gold, User().Gold()); gems > 0) {
      ShowRow(*gemTxt, gems);
      // The other branches leave the button alone, so a caller with a gem or gmoxa price checks
      // the balance itself.
      confirmBtn->SetInteractable(User().gem >= gems);
    }
  } else {
    priceArea->SetActive(false);
  }
}

void PurchaseConfirmPanelController::Answer(const Action& callback) {
  if (IsClosing()) return;
  Close();
  if (callback) callback();
}

}  // namespace qm
