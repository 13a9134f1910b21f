#pragma once

#include "login/email_form.h"

namespace qm {

/// Logs in by e-mail and one-time code, or as the guest that this device already is. A new account goes on to the
/// tutorial and a known one to the menu, even if the panel has been closed by the time the server answers.
class LoginPanelController : public EmailForm {
 public:
  static void Describe(Schema<LoginPanelController>& schema);

 private:
  Task<> RequestOTP() override;
  void OnClickLogin();
  void OnClickLoginAsGuest();
  void LoginWithEmail();

  static void LoginAsGuest();
  static void TrackingLogin();
};

}  // namespace qm
