/*
 * Fills in the parts of the e-mail form that need no existing login: asking for a code and logging
 * in with it, or entering as a guest. Both ways in end in the same callback, which lets the
 * account code choose the first scene. The callbacks hold nothing of the panel.
 */
#include "login/login_panel_controller.h"

#include "core/constants_data.h"
#include "core/ui_controller.h"
#include "engine/scene/component_registry.h"
#include "login/account.h"

namespace qm {
namespace {

void StartPlaying(const LoginWithEmailResponseData& login, const ServerConfig& server) {
  Loader().LoadScene(Account::Enter(login, server));
}

// The test for an empty address keeps an empty setting from matching an empty field.
bool IsTestAccount(const std::string& email) { return !email.empty() && email == GameSettings().testAccount; }

}  // namespace

QM_COMPONENT(LoginPanelController);

void LoginPanelController::Describe(Schema<LoginPanelController>& schema) {
  schema.Base<EmailForm>()
      .Handler("OnClickLogin", &LoginPanelController::OnClickLogin)
      .Handler("OnClickLoginAsGuest", &LoginPanelController::OnClickLoginAsGuest);
}

// There is no login yet, so this bypasses the pipeline: no token, no standard query, and maintenance does not stop it.
Task<> LoginPanelController::RequestOTP() {
  if (!Api().HasInternet(true)) co_return;
  // Started before the request, so that no second code can be asked for while the answer is
  // pending. A refusal brings the button back below; after a success the countdown runs on.
  StartCountdown();
  const std::string url = fmt::format("{}{}?serverUrl={}", APIController::GetSsoDomain(),
                                      (Subdirectory::GetOTP / Email()).Text(), Account::ChosenServer().domain);
  const HttpResponse response = co_await Fetch(JsonRequest(HttpMethod::Get, url, std::nullopt, HttpRequest().timeout));
  if (response.Succeeded()) co_return Ui().ShowError(ConstantsData::ER_CHECK_OTP);
  Account::ShowRefusal(response);
  ShowSendButton(true);
}

void LoginPanelController::OnClickLogin() {
  if (!tapGuard.Accept()) return;
  // Checked before the address is looked at, so the test account needs a code in the form as well.
  if (!HasCode()) {
    Ui().ShowError(ConstantsData::ER_CHECK_OTP);
  } else if (IsTestAccount(Email())) {
    LoginAsGuest();
  } else {
    LoginWithEmail();
  }
}

void LoginPanelController::OnClickLoginAsGuest() {
  if (tapGuard.Accept()) LoginAsGuest();
}

void LoginPanelController::LoginWithEmail() {
  Account::LogInWithEmail(Submit(), [](const LoginWithEmailResponseData& login, const ServerConfig& server) {
    // Tracked before the scene changes. The guest's way in passes StartPlaying alone, without this
    // step.
    TrackingLogin();
    StartPlaying(login, server);
  });
}

void LoginPanelController::LoginAsGuest() { Account::LogInAsGuest(StartPlaying); }

void LoginPanelController::TrackingLogin() {
  Account::TrackServer();
  Account::TrackLoginButton("play_with_email");
}

}  // namespace qm
