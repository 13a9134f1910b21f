/*
 * Sends the game's HTTP requests and turns the answers into callbacks, notices and changes of
 * state. The methods named for a server build an address and go through SendIfOnline, while
 * GetData and PostData go to Send directly. Send hands a successful body to the caller; on a
 * failure it shows the notice first and then runs the failure callback. A maintenance answer sets
 * a flag that makes Send drop later requests until it is cleared. GetTimeUtcNow calls Fetch
 * itself, so neither the notices nor that flag concern it.
 */
#include "network/api_controller.h"

#include "core/constants_data.h"
#include "core/ui_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/services/services.h"
#include "engine/text/localization.h"

namespace qm {
namespace {

using namespace ConstantsData;

constexpr int kFirstErrorStatus = 400;
constexpr int kLoginExpired = 401;
// This and the next two lie above the standard HTTP range, which ends at 599, so they are this
// server's own codes.
constexpr int kMaintenance = 602;
constexpr int kUpdateRequired = 603;
constexpr int kServerClosed = 604;

APIController::OnStatus IgnoringStatus(Action callback) {
  // An empty callback stays empty. Wrapped, it would pass the test in Send and then be called with
  // nothing inside.
  if (!callback) return {};
  return [callback = std::move(callback)](int) { callback(); };
}

std::string Address(const std::string& domain, const ServerPath& path, std::string_view query) {
  // An invalid path gives an empty address instead of an error, so the failure shows up when the
  // request is sent.
  return path.Valid() ? domain + path.Text() + APIController::GetQueryStr(query) : "";
}

}  // namespace

// Falls back to the sealed copy while memory holds no token, as after a restart. The value read is
// not kept, so the preferences are asked again until SetToken is called.
std::string LoginData::Token() const { return token.empty() ? Platform().preferences.GetSealed(TOKEN_LOGIN) : token; }

void LoginData::SetToken(std::string value) {
  token = std::move(value);
  // Both copies change together: an empty token also empties the sealed one, so Token cannot bring
  // the old login back.
  Platform().preferences.SetSealed(TOKEN_LOGIN, token);
}

QM_COMPONENT(APIController);

void APIController::OnCreate() {
  PersistentSingleton::OnCreate();
  // A duplicate controller is not the instance and leaves the tracking login to the first one.
  if (IsTheInstance() && !TrackingClient::IsLoggedIn()) tracking.Login();
}

Task<> APIController::GetDataFromServer(const ServerPath& subdirectory, OnSuccess successCallback,
                                        Action failedCallback) {
  return GetDataFromServer(subdirectory, "", std::move(successCallback), std::move(failedCallback));
}

Task<> APIController::GetDataFromServer(const ServerPath& subdirectory, std::string_view query,
                                        OnSuccess successCallback, Action failedCallback) {
  return SendIfOnline(MakeRequest(HttpMethod::Get, GetStandardUrl(subdirectory, query)), std::move(successCallback),
                      IgnoringStatus(std::move(failedCallback)));
}

Task<> APIController::PostDataToServer(const ServerPath& subdirectory, Body strRequest, OnSuccess successCallback,
                                       OnStatus failedCallback) {
  return SendIfOnline(MakeRequest(HttpMethod::Post, GetStandardUrl(subdirectory), std::move(strRequest)),
                      std::move(successCallback), std::move(failedCallback));
}

Task<> APIController::GetDataFromSsoServer(const ServerPath& subdirectory, OnSuccess successCallback,
                                           Action failedCallback) {
  return SendIfOnline(MakeRequest(HttpMethod::Get, GetSsoStandardUrl(subdirectory)), std::move(successCallback),
                      IgnoringStatus(std::move(failedCallback)));
}

Task<> APIController::PostDataToSsoServer(const ServerPath& subdirectory, Body strRequest, OnSuccess successCallback,
                                          OnStatus failedCallback) {
  return SendIfOnline(MakeRequest(HttpMethod::Post, GetSsoStandardUrl(subdirectory), std::move(strRequest)),
                      std::move(successCallback), std::move(failedCallback));
}

Task<> APIController::GetData(std::string url, OnSuccess successCallback, Action failedCallback) {
  return Send(MakeRequest(HttpMethod::Get, std::move(url)), std::move(successCallback),
              IgnoringStatus(std::move(failedCallback)));
}

Task<> APIController::PostData(std::string url, Body strRequest, OnSuccess successCallback, OnStatus failedCallback) {
  return Send(MakeRequest(HttpMethod::Post, std::move(url), std::move(strRequest)), std::move(successCallback),
              std::move(failedCallback));
}

HttpRequest APIController::MakeRequest(HttpMethod method, std::string url, Body body) const {
  // The token is read when the request is built, so a later SetToken does not reach a request
  // already made.
  HttpRequest request = JsonRequest(method, std::move(url), GetToken(), TIME_OUT);
  request.body = std::move(body);
  return request;
}

Task<> APIController::SendIfOnline(HttpRequest request, OnSuccess successCallback, OnStatus failedCallback) {
  if (HasInternet(true)) co_await Send(std::move(request), std::move(successCallback), std::move(failedCallback));
}

Task<> APIController::Send(HttpRequest request, OnSuccess successCallback, OnStatus failedCallback) {
  // Tested before sending only: requests already under way when maintenance begins still finish
  // and run their callbacks.
  if (isMaintaining) co_return;
  const double sentAt = Time::Now();
  const HttpResponse response = co_await Fetch(std::move(request));
  if (response.Succeeded()) {
    if (successCallback && !response.body.empty()) successCallback(response.body);
    co_return;
  }
  // A failure that took longer than the time-out counts as a lost connection whatever its status.
  // A 500 after 8 seconds shows the connection notice; after 2 seconds it shows the server's
  // message.
  if (Time::Since(sentAt) > TIME_OUT) {
    Ui().ShowError(ER_CHECKINTERNET, TimeoutCallBack);
  } else {
    HandleErrorResponse(response);
  }
  // Runs after the notice has been requested, so a callback need not show one of its own.
  if (failedCallback) failedCallback(response.status);
}

void APIController::HandleErrorResponse(const HttpResponse& response) {
  // This includes status 0, for which there is no server message to show.
  if (response.status < kFirstErrorStatus) return;
  switch (response.status) {
    case kLoginExpired:
      return Ui().ShowError(ER_LOGIN_EXPIRED, [] { Loader().LoadScene(LOGIN_SCENE); });
    case kUpdateRequired:
      return Ui().ShowNotify(ErrorMessage(response), NotifyType::ForceUpdate,
                             [] { Platform().device.OpenUrl(GameSettings().storeUrl); });
    case kMaintenance:
    case kServerClosed:
      // Set before the notice; the update code 603 does not come through here and leaves requests
      // running.
      isMaintaining = true;
      [[fallthrough]];
    default:
      return Ui().ShowNotify(ErrorMessage(response));
  }
}

bool APIController::EndsSession(int status) {
  // Lists the codes that have their own case in HandleErrorResponse; a case added there has to be
  // considered here too.
  return status == kLoginExpired || status == kMaintenance || status == kUpdateRequired || status == kServerClosed;
}

std::string APIController::ErrorMessage(const HttpResponse& response) {
  // A body that is not the expected JSON, such as a proxy's HTML page, ends in the general text,
  // as does an empty message.
  const auto error = TryFromJson<ErrorResponse>(response.body);
  return error && !error->message.empty() ? error->message : Localize(STR_TABLE_ERROR, ER_COMMON);
}

bool APIController::HasInternet(bool isShowNotify) {
  const bool reachable = Platform().device.Reachable();
  if (!reachable && isShowNotify) Ui().ShowError(ER_CHECKINTERNET, TimeoutCallBack);
  return reachable;
}

void APIController::TimeoutCallBack() {
  const std::string scene = Scenes::Active();
  if (scene == PVE_SCENE || scene == PVP_FAKE_SCENE) Loader().LoadScene(MENU_SCENE, /*getData=*/false);
}

Task<DateTime> APIController::GetTimeUtcNow() {
  // Taken before the wait, so when the request fails the result is the device's time at the call,
  // older by however long the request took.
  const DateTime fallback = Time::UtcNow();
  // No token is passed, so this works without a login.
  const HttpResponse response =
      co_await Fetch(JsonRequest(HttpMethod::Get, GetStandardUrl(Subdirectory::TimeUtcNow), std::nullopt, TIME_OUT));
  const auto text = response.Succeeded() ? ReadData<std::string>(response.body) : nullptr;
  co_return text ? ParseDateTime(*text).value_or(fallback) : fallback;
}

Task<> APIController::GetVersionData(std::function<Task<>()> updateData) {
  constexpr char kDataVersion[] = "data_version";
  const int oldVersion = Platform().preferences.GetInt(kDataVersion);
  std::shared_ptr<int> newVersion;
  co_await GetDataFromServer(Subdirectory::GetDataVersion,
                             [&](const std::string& answer) { newVersion = ReadData<int>(answer); });
  // Null covers being offline, a failed request and an unreadable answer. With 5 stored, an answer
  // of 5 stops here and 6 goes on.
  if (!newVersion || *newVersion <= oldVersion) co_return;
  co_await updateData();
  // Stored last, so an update that is cut short leaves the old number and is tried again at the
  // next call.
  Platform().preferences.SetInt(kDataVersion, *newVersion);
}

const ServerConfig& APIController::GetServerConfigWithId(int serverId) {
  const auto found = std::ranges::find(ServerData(), serverId, &ServerConfig::id);
  // With duplicate ids the first match wins; with an empty server list at(0) throws.
  return found == ServerData().end() ? ServerData().at(0) : *found;
}

const std::string& APIController::GetGameServerDomain() {
  // Looked up once and then kept, so a new SERVER_ID in the preferences has no effect until
  // SetGameServerDomain is called. Setting an empty domain causes a fresh lookup.
  if (domainServer.empty()) domainServer = GetServerConfigWithId(Platform().preferences.GetInt(SERVER_ID, 1)).domain;
  return domainServer;
}

std::string APIController::GetQueryStr(std::string_view query) {
  // The extra query is appended unencoded, so callers encode its values. For version 1.4 and
  // "&page=2" the result is "?version=1.4&os=1&appId=1&page=2".
  return fmt::format("?version={}&os=1&appId=1{}", PercentEncode(Platform().device.VersionName()), query);
}

std::string APIController::GetStandardUrl(const ServerPath& subdirectory, std::string_view query) {
  return Address(GetGameServerDomain(), subdirectory, query);
}

std::string APIController::GetSsoStandardUrl(const ServerPath& subdirectory) {
  return Address(GetSsoDomain(), subdirectory, "");
}

}  // namespace qm
