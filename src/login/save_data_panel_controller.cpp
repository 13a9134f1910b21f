/*
 * Sends a guest's address and code to be bound to the account, then shows the bonus in a second
 * popup. The binding panel stores the user data from the answer and opens the reward popup;
 * claiming there loads the menu again. Both popups read the amount from the same configuration
 * value.
 */
#include "login/save_data_panel_controller.h"

#include "core/constants_data.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "data/records/items/rewards.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/text.h"
#include "login/account.h"
#include "menu/shell/mng_menu.h"

namespace qm {

QM_COMPONENT(SaveDataPanelController);
QM_COMPONENT(SaveDataRewardController);

void SaveDataPanelController::Describe(Schema<SaveDataPanelController>& schema) {
  schema.Base<EmailForm>()
      .Field("gemTxt", &SaveDataPanelController::gemTxt)
      .Field("rewardPanel", &SaveDataPanelController::rewardPanel)
      .Handler("OnClickSyncGuestAccount", &SaveDataPanelController::OnClickSyncGuestAccount);
}

void SaveDataPanelController::OnStart() {
  // This override replaces the form's own start, which therefore has to be called by name.
  EmailForm::OnStart();
  // A bonus of 50 reads "x50".
  gemTxt->SetText(fmt::format("x{}", Config().bonusSyncData));
}

// The pipeline's notice of a failure replaces the one shown here.
Task<> SaveDataPanelController::RequestOTP() {
  if (!Api().HasInternet(true)) co_return;
  // Shown before the request is sent, without waiting for the answer.
  Ui().ShowError(ConstantsData::ER_CHECK_OTP);
  StartCountdown();
  co_await Api().GetDataFromServer(Subdirectory::GetOTP2 / Email());
}

void SaveDataPanelController::OnClickSyncGuestAccount() {
  if (!tapGuard.Accept()) return;
  if (!HasCode()) return Ui().ShowError(ConstantsData::ER_ENTER_OTP);
  SyncGuestAccount();
}

Task<> SaveDataPanelController::SyncGuestAccount() {
  // Makes the next menu load fetch its start data again, which is how the bonus reaches the
  // player.
  Loader().SetHasLoadStartData(false);
  co_await Api().PostDataToServer(Subdirectory::SyncGuestAccount, ToJson(Submit()), [&](const std::string& answer) {
    const auto user = ReadData<UserData>(answer);
    // An answer without readable user data changes nothing here: no reward, no tracking, and the
    // panel stays open.
    if (!user) return;
    Database().userInfo = user;
    // The answer may come when the menu is no longer there, and then there is nothing to show the
    // popup on.
    if (MngMenu::Instance) Menu().ShowPopup(rewardPanel);
    TrackingLogin();
    // The player may have closed the panel while the request ran.
    if (!IsDestroyed()) OnClickClose();
  });
}

void SaveDataPanelController::TrackingLogin() {
  Account::TrackLoginButton("sync_data_account ");  // The reports know it with this blank.
}

void SaveDataRewardController::Describe(Schema<SaveDataRewardController>& schema) {
  schema.Base<Popup>()
      .Field("rwQuantityTxt", &SaveDataRewardController::rwQuantityTxt)
      .Handler("OnClickClaim", &SaveDataRewardController::OnClickClaim);
}

void SaveDataRewardController::OnStart() {
  bonusGem = Config().bonusSyncData;
  rwQuantityTxt->SetText(fmt::format("x{}", bonusGem));
}

void SaveDataRewardController::OnClickClaim() {
  // A second tap during the closing would show the reward twice.
  if (IsClosing()) return;
  Close();
  // This only displays the gems; the amount the player owns comes with the menu's start data, so
  // the callback has to load that scene.
  Menu().OnShowReward({std::make_shared<TypeValueData>("gem", bonusGem)}, nullptr,
                      [] { Loader().LoadScene(ConstantsData::MENU_SCENE); });
}

}  // namespace qm
