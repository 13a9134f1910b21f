#pragma once

#include "core/scene_controller.h"
#include "core/settings.h"
#include "engine/base/date_time.h"
#include "network/envelope.h"
#include "network/fetch.h"
#include "network/subdirectory.h"
#include "network/tracking_client.h"

namespace qm {

/// Holds the bearer token, which is kept sealed in the preferences.
class LoginData {
 public:
  std::string Token() const;
  void SetToken(std::string value);

 private:
  std::string token;
};

/// The one gateway to the game server and the account server. It tells the player of every failure itself and never
/// retries. The first one survives scene loads.
///
/// A request's task ends after its callback has returned. Offline, during maintenance and on an empty answer neither
/// callback runs, so whatever must be undone in any case belongs in a scope guard around the `co_await`.
class APIController : public PersistentSingleton<APIController>, public MaintenanceFlag {
 public:
  static constexpr int TIME_OUT = 7;

  /// Is given the answer's text, which is never empty: read it with `ReadData<T>`.
  using OnSuccess = std::function<void(const std::string& answer)>;
  /// Is given the HTTP status, 0 when no answer arrived.
  using OnStatus = std::function<void(int status)>;
  using Body = std::optional<std::string>;

  Task<> GetDataFromServer(const ServerPath& subdirectory, OnSuccess successCallback = {}, Action failedCallback = {});
  /// With an extra query, which begins with "&".
  Task<> GetDataFromServer(const ServerPath& subdirectory, std::string_view query, OnSuccess successCallback,
                           Action failedCallback = {});
  Task<> PostDataToServer(const ServerPath& subdirectory, Body strRequest, OnSuccess successCallback = {},
                          OnStatus failedCallback = {});
  Task<> GetDataFromSsoServer(const ServerPath& subdirectory, OnSuccess successCallback = {},
                              Action failedCallback = {});
  Task<> PostDataToSsoServer(const ServerPath& subdirectory, Body strRequest, OnSuccess successCallback = {},
                             OnStatus failedCallback = {});

  /// The transport below those four: it takes a whole address and does not ask for the network first.
  Task<> GetData(std::string url, OnSuccess successCallback, Action failedCallback);
  Task<> PostData(std::string url, Body strRequest, OnSuccess successCallback, OnStatus failedCallback);
  /// The standard headers and time-out, for the few screens that `Fetch` for themselves.
  HttpRequest MakeRequest(HttpMethod method, std::string url, Body body = {}) const;

  /// The server's clock, or the device's when that cannot be had. Never shows a notice.
  Task<DateTime> GetTimeUtcNow();
  /// When the server's data version is newer than the stored one, awaits `updateData` and then stores it.
  Task<> GetVersionData(std::function<Task<>()> updateData);

  bool HasInternet(bool isShowNotify);
  /// Shows the notice that belongs to the response's status, and has its effect.
  void HandleErrorResponse(const HttpResponse& response);
  /// Whether that effect takes the player out of the game: to the login or to the store.
  static bool EndsSession(int status);
  /// What the server says of its refusal, or a general apology.
  static std::string ErrorMessage(const HttpResponse& response);
  /// Leaves a battle for the menu; elsewhere does nothing.
  static void TimeoutCallBack();

  /// While it is set no request is sent.
  bool IsMaintaining() const override { return isMaintaining; }
  void ClearMaintenance() { isMaintaining = false; }

  static const std::vector<ServerConfig>& ServerData() { return GameSettings().servers; }
  /// The first server when none has that id.
  static const ServerConfig& GetServerConfigWithId(int serverId);
  const std::string& GetGameServerDomain();
  void SetGameServerDomain(std::string domain) { domainServer = std::move(domain); }
  static const std::string& GetSsoDomain() { return GameSettings().accountDomain; }
  static const std::string& Get3DesKey() { return GameSettings().cipherKey; }

  static std::string GetQueryStr(std::string_view query = "");
  /// Empty for a path that is not valid.
  std::string GetStandardUrl(const ServerPath& subdirectory, std::string_view query = "");
  static std::string GetSsoStandardUrl(const ServerPath& subdirectory);

  std::string GetToken() const { return loginData.Token(); }
  void SetToken(std::string token) { loginData.SetToken(std::move(token)); }

  TrackingClient& Tracking() { return tracking; }

 private:
  void OnCreate() override;
  Task<> SendIfOnline(HttpRequest request, OnSuccess successCallback, OnStatus failedCallback);
  Task<> Send(HttpRequest request, OnSuccess successCallback, OnStatus failedCallback);

  std::string domainServer;
  LoginData loginData;
  TrackingClient tracking;
  bool isMaintaining = false;
};

inline APIController& Api() { return *APIController::Instance(); }

}  // namespace qm
