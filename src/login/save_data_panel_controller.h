#pragma once

#include "engine/scene/template.h"
#include "login/email_form.h"

namespace qm {

/// Binds a guest account to an e-mail address, for a bonus of gems. The menu makes it under its overlay canvas; it
/// stays open when the server refuses.
class SaveDataPanelController : public EmailForm {
 public:
  static void Describe(Schema<SaveDataPanelController>& schema);

 private:
  void OnStart() override;
  Task<> RequestOTP() override;
  void OnClickSyncGuestAccount();
  Task<> SyncGuestAccount();

  static void TrackingLogin();

  Ref<Text> gemTxt;
  Template rewardPanel;
};

/// Announces the bonus for binding. Claiming it reloads the menu, whose start data brings the gems.
class SaveDataRewardController : public Popup {
 public:
  static void Describe(Schema<SaveDataRewardController>& schema);

 private:
  void OnStart() override;
  void OnClickClaim();

  Ref<Text> rwQuantityTxt;
  int bonusGem = 0;
};

}  // namespace qm
