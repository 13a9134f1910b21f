/*
 * Logs in to the tracking service with the fields that identify the device, and posts JSON
 * requests under the token that the login returned. Login itself goes through PostDataToOrla, so a
 * tester never logs in either; IEPostDataToOrla then sends the request and sorts the answer by its
 * status. The token lives in the sealed preferences and not in the client, which is why the static
 * methods can read it. A 401 clears the token and calls Login again, which draws on the same small
 * count of attempts.
 */
#include "network/tracking_client.h"

#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/serial/record.h"
#include "engine/services/services.h"
#include "network/fetch.h"

namespace qm {
namespace {

constexpr Endpoint LOG_IN_URL{"/api/auth/login"};
constexpr char kTokenKey[] = "Orla_Token";
constexpr float kTimeoutSeconds = 5;

struct LoginOrlaResponse {
  static void Describe(Schema<LoginOrlaResponse>& schema) {
    schema.Field("accessToken", &LoginOrlaResponse::accessToken);
  }

  std::string accessToken;
};

std::string Token() { return Platform().preferences.GetSealed(kTokenKey); }
void SetToken(std::string_view token) { Platform().preferences.SetSealed(kTokenKey, token); }

/// For the log: every request names the device, whose id is a guest's only credential.
std::string WithoutDeviceId(std::string request) {
  const std::string& id = Platform().device.Id();
  if (const size_t at = request.find(id); at != std::string::npos) request.replace(at, id.size(), "(withheld)");
  return request;
}

}  // namespace

Json::Members OrlaTrackingData() {
  const Settings& settings = GameSettings();
  const Device& device = Platform().device;
  const auto text = [](std::string value) { return Json{std::move(value)}; };
  // The os is "1" for a platform name that spells android in any case, so "Android" gives "1" and
  // "iOS" gives "2". The "null" values are four-letter texts, not JSON nulls.
  return {{"appId", text(settings.trackingAppId)},
          {"deviceId", text(device.Id())},
          {"version", text(device.VersionName())},
          {"os", text(ToLower(device.PlatformName()) == "android" ? "1" : "2")},
          {"deviceName", text(device.Model())},
          {"iapType", text("null")},
          {settings.trackingSocialIdKey, text("null")},
          {settings.trackingAnalyticsIdKey, text("null")}};
}

void TrackingClient::Login() {
  // The count bounds the loop of Login, a 401 and Login again: 3, 2 and 1 each send a request, and
  // the call that finds 0 sends nothing.
  if (retryCount <= 0) return;
  --retryCount;
  const auto keepToken = [](const std::string& answer) {
    const auto login = TryFromJson<LoginOrlaResponse>(answer);
    if (!login) Log::Warning("QM: the login answer is unreadable");
    // An unreadable answer stores an empty token, so IsLoggedIn then says false, as after a failed
    // request.
    SetToken(login ? login->accessToken : "");
  };
  const auto fail = [](const std::string&) {
    SetToken("");
    Log::Warning("QM: Fail to login");
  };
  PostDataToOrla(Json{OrlaTrackingData()}.Print(), LOG_IN_URL, keepToken, fail);
}

// An empty token and one of blanks both count as logged out. A true result says that a token is
// stored, not that the server still accepts it.
bool TrackingClient::IsLoggedIn() { return Token().find_first_not_of(' ') != std::string::npos; }

const std::string& TrackingClient::DomainOrla() {
  return GameSettings().isTester ? GameSettings().trackingTestDomain : GameSettings().trackingDomain;
}

void TrackingClient::PostDataToOrla(std::string request, Endpoint url, Callback successCallback,
                                    Callback errorCallback) {
  // Calling an empty std::function throws, so the test for one comes first; without it the player
  // counts as no tester.
  if (isPlayerTester && isPlayerTester()) return;
  IEPostDataToOrla(std::move(request), url, std::move(successCallback), std::move(errorCallback));
}

Task<> TrackingClient::IEPostDataToOrla(std::string jsonRequest, Endpoint apiUrl, Callback successCallback,
                                        Callback errorCallback) {
  HttpRequest request =
      JsonRequest(HttpMethod::Post, DomainOrla() + std::string(apiUrl.path), Token(), kTimeoutSeconds);
  // Copied, not moved, because the failure branch below still logs the request.
  request.body = jsonRequest;
  const HttpResponse response = co_await Fetch(std::move(request));
  if (!response.Succeeded()) Log::Warning("Error : {}", response.error);

  if (response.status == 200 || response.status == 201) {
    // Without a success callback an empty body goes unreported too, since this return comes before
    // the body is looked at.
    if (!successCallback) co_return;
    if (!response.body.empty()) {
      successCallback(response.body);
    } else if (errorCallback) {
      errorCallback("QM: Server error!");
    }
  } else if (response.status == 401) {
    // Cleared before the new login, so that the login request does not carry the refused token.
    // The refused request is not sent again, and neither of its callbacks runs.
    SetToken("");
    Login();
  } else {
    Log::Warning("QM: {}\n{}", apiUrl.path, WithoutDeviceId(std::move(jsonRequest)));
    Log::Warning("QM: {}", response.error);
    if (errorCallback) errorCallback(response.error);
  }
}

}  // namespace qm
