#pragma once

#include "core/singleton.h"
#include "data/remote_texts.h"
#include "engine/services/remote_config.h"

namespace qm {

struct AppVersionData;

/// Starts the platform's application services and keeps what they deliver: the push token, the link that the game was
/// opened with, and remote configuration, from which it tells the player of a newer version. The first one survives
/// scene loads from a moment after its start. When a fetch fails, the values of the last good one stay.
class AppServicesController : public Singleton<AppServicesController> {
 public:
  // Empty until one is delivered.
  const std::string& GetFcmToken() const { return fcmToken; }
  const std::string& GetDynamicLink() const { return dynamicLink; }

  static std::string LoadUserIds() { return kUserIds.Load(); }
  static std::string LoadAdsClassifyData() { return kAdsClassifyData.Load(); }
  static std::string LoadPvpBotData() { return kBotPvp.Load(); }

 private:
  /// Registering waits for `StartUp`.
  void OnCreate() override {}
  void OnStart() override { StartRoutine(StartUp()); }
  Routine StartUp();
  Task<> InitServices();

  void OnTokenReceived(std::string token) { fcmToken = std::move(token); }
  void OnDynamicLink(std::string link);
  void OnFetchCompleted(FetchStatus status);
  void LoadVersionApp();

  std::shared_ptr<AppVersionData> versionData;
  std::string fcmToken;
  std::string dynamicLink;
};

}  // namespace qm
