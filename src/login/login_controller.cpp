#include "login/login_controller.h"

#include "core/audio_controller.h"
#include "core/constants_data.h"
#include "core/tool_helper.h"
#include "engine/scene/component_registry.h"
#include "engine/services/services.h"
#include "engine/ui/text.h"
#include "login/account.h"

namespace qm {

QM_COMPONENT(LoginController);

void LoginController::Describe(Schema<LoginController>& schema) {
  schema.Field("verTxt", &LoginController::verTxt)
      .Field("loginPanel", &LoginController::loginPanel)
      .Field("bgMusic", &LoginController::bgMusic)
      .Handler("OnClickLoginAsGuest", &LoginController::OnClickLoginAsGuest)
      .Handler("OnClickHasAccount", &LoginController::OnClickHasAccount);
}

void LoginController::OnStart() {
  verTxt->SetText(fmt::format("ver: {}.{}", Platform().device.VersionName(), ToolHelper::GetVersionCode()));
  Api().ClearMaintenance();
  Time::SetScale(1);  // A session may end while a battle is paused.
  Audio().PlayMusic(bgMusic);
}

void LoginController::OnClickLoginAsGuest() {
  if (tapGuard.Accept()) LoginAsGuest();
}

// This way in always begins with the tutorial, also for a guest who has played before.
void LoginController::LoginAsGuest() {
  Account::LogInAsGuest([](const LoginWithEmailResponseData& login, const ServerConfig& server) {
    TrackingLogin();
    Account::Adopt(login, server);
    Loader().LoadScene(ConstantsData::TUTORIAL_SCENE);
  });
}

void LoginController::TrackingLogin() {
  Account::TrackServer();
  Account::TrackLoginButton("play_guest_account ");  // The reports know it with this blank.
}

}  // namespace qm
