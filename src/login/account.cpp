/*
 * Carries a player from a login request to a session on a game server. Both ways of logging in end
 * in LogIn, which posts to the account server and hands the account to the caller's callback,
 * together with the server that was chosen when the request began. Passing those two to Enter or
 * Adopt stores the server and points further requests at it. The stored server id links the steps:
 * Adopt writes it, and ChosenServerId reads it for the next login.
 */
#include "login/account.h"

#include "core/constants_data.h"
#include "core/tool_helper.h"
#include "core/ui_controller.h"
#include "data/app_services_controller.h"
#include "data/game_client_database.h"
#include "engine/base/text.h"
#include "engine/services/services.h"

namespace qm::Account {
namespace {

using namespace ConstantsData;

constexpr int kAndroid = 1;
constexpr int kOtherSystem = 2;
/// Unknown account or server, maintenance, and a closed server.
constexpr std::array kExplainedStatuses{404, 602, 604};

Task<> LogIn(Endpoint endpoint, std::string body, OnLogin onLogin) {
  Loader().SetHasLoadStartData(false);
  // The player may pick another server while the request is on its way.
  const ServerConfig server = ChosenServer();
  // The lambda refers to `onLogin` and `server` in this coroutine's frame, which stays alive while
  // the request is awaited here.
  co_await Api().PostDataToSsoServer(endpoint, std::move(body), [&](const std::string& answer) {
    if (const auto login = ReadData<LoginWithEmailResponseData>(answer)) onLogin(*login, server);
  });
  // Comes after the callback, so a token that the callback has set through Adopt is already in
  // place. It also runs when the answer held no account.
  UpdateFcmToken();
}

}  // namespace

int ChosenServerId() { return Platform().preferences.GetInt(SERVER_ID, 1); }

const ServerConfig& ChosenServer() { return APIController::GetServerConfigWithId(ChosenServerId()); }

Task<> LogInAsGuest(OnLogin onLogin) {
  const LoginGuestRequestData request{.deviceId = Platform().device.Id(), .serverUrl = ChosenServer().domain};
  return LogIn(Subdirectory::LoginAsGuest, ToJson(request), std::move(onLogin));
}

Task<> LogInWithEmail(const LoginWithEmailData& request, OnLogin onLogin) {
  return LogIn(Subdirectory::LoginWithEmail, ToJson(request), std::move(onLogin));
}

void Adopt(const LoginWithEmailResponseData& login, const ServerConfig& server) {
  // Whoever logs in, what the storage fetched is of the player before.
  Database().ClearAccountData();
  // The stored token is good on this server only, so the next launch must find the two together.
  Platform().preferences.SetInt(SERVER_ID, server.id);
  Api().SetGameServerDomain(server.domain);
  Api().SetToken(login.accessToken);
}

std::string Enter(const LoginWithEmailResponseData& login, const ServerConfig& server) {
  if (login.isNew) {
    // The wipe comes before Adopt, so that the server id and token of the new account are set
    // after it and not swept away with the old data.
    ToolHelper::ClearData();
    Database().ResetTutorials();
  }
  Adopt(login, server);
  return login.isNew ? TUTORIAL_SCENE : MENU_SCENE;
}

void UpdateFcmToken() {
  const auto& services = AppServicesController::Instance();
  if (!services || services->GetFcmToken().empty()) return;
  const FcmTokenData body{.os = ToLower(Platform().device.PlatformName()) == "android" ? kAndroid : kOtherSystem,
                          .token = services->GetFcmToken()};
  Fetch(Api().MakeRequest(HttpMethod::Post, Api().GetStandardUrl(Subdirectory::UpdateFCMToken), ToJson(body)));
}

void ShowRefusal(const HttpResponse& response, Action onDismissed) {
  // For any other status nothing is shown and `onDismissed` is not called, so a caller can't count
  // on it to carry on.
  if (std::ranges::count(kExplainedStatuses, response.status) == 0) return;
  Ui().ShowNotify(APIController::ErrorMessage(response), NotifyType::Normal, std::move(onDismissed));
}

void TrackServer() { Platform().analytics.SetUserProperty("Server", fmt::format("S{}", ChosenServerId())); }

void TrackLoginButton(std::string source) {
  Platform().analytics.LogEvent("click_login_button", {{"source", std::move(source)}});
}

}  // namespace qm::Account
