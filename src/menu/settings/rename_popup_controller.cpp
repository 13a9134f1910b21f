/*
 * Sends a new name to the server and books it locally if the answer is readable and not refused.
 * The gem button checks the balance first and then joins the same path as the free one. Booking
 * changes the name, the gems and the rename count together, then tells listeners through a signal.
 */
#include "menu/settings/rename_popup_controller.h"

#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "engine/ui/input_field.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"

namespace qm {
namespace {

struct RenameRequest {
  static void Describe(Schema<RenameRequest>& schema) { schema.Field("name", &RenameRequest::name); }

  std::string name;
};

void BookRename(const std::string& name) {
  UserData& user = User();
  user.name = ToLower(name);
  // The count is still the old one here, so the first rename is free. With a price of 100 and 250
  // gems, the first leaves 250 and a count of 1, the second leaves 150 and a count of 2.
  if (user.changeNameCount > 0) {
    const int price = Config().renamePrice;
    if (MngMenu::Instance) Menu().SpentGems(price);
    user.gem -= price;
    MngMenu::TrackingSpendGem(price, "rename");
  }
  ++user.changeNameCount;
  RenamePopupController::onClickRename.Emit();
}

}  // namespace

QM_COMPONENT(RenamePopupController);

void RenamePopupController::Describe(Schema<RenamePopupController>& schema) {
  using Self = RenamePopupController;
  schema.Base<Popup>().Field("nameIpf", &Self::nameIpf).Field("placeholderTxt", &Self::placeholderTxt);
  schema.Field("freeBtn", &Self::freeBtn).Field("feeBtn", &Self::feeBtn).Field("priceTxt", &Self::priceTxt);
  schema.Handler("OnClickChangeName", &Self::OnClickChangeName);
  schema.Handler("OnClickChangeNameByGem", &Self::OnClickChangeNameByGem);
}

void RenamePopupController::InitData() {
  placeholderTxt->SetText(EscapeMarkup(User().name));
  priceTxt->SetText(FormatN0(Config().renamePrice));
  const bool isFree = User().changeNameCount <= 0;
  freeBtn->SetActive(isFree);
  feeBtn->SetActive(!isFree);
}

void RenamePopupController::OnClickChangeNameByGem() {
  if (User().gem < Config().renamePrice) return Ui().ShowTooltip(Localize("Common", "common_no_gem"));
  OnClickChangeName();
}

Task<> RenamePopupController::OnClickChangeName() {
  // A second click during the request, or one while the popup closes, sends nothing, so a rename
  // is not booked twice.
  if (isSending || IsClosing()) co_return;
  const BusyScope sending(isSending);
  const RenameRequest request{nameIpf->GetText()};
  co_await Api().PostDataToServer(Subdirectory::ChangeName, ToJson(request), [&](const std::string& text) {
    const auto answer = ReadAnswer<std::string>(text);
    if (answer && !answer->Refused()) BookRename(request.name);
  });
  Close();
}

}  // namespace qm
