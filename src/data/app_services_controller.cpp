/*
 * Brings the services up in one sequence: registration, the deep link, the push token, then remote
 * configuration. The end of the fetch, whatever its status, leads to the version check, which may
 * open a notice through Ui(). The link and the token are stored for others to read.
 */
#include "data/app_services_controller.h"

#include "core/ui_controller.h"
#include "data/records/player/app_version_data.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/serial/record.h"
#include "engine/services/services.h"

namespace qm {
namespace {

constexpr double kStepSeconds = 0.1;

}  // namespace

QM_COMPONENT(AppServicesController);

Routine AppServicesController::StartUp() {
  // Asking for the instance finds this one when none is registered.
  if (Instance() == this) {
    co_await RealSeconds(kStepSeconds);
    Register();
    GetNode().SurviveSceneLoads();
  }
  // The registering instance has then waited twice, 0.2 s in all, any other 0.1 s.
  co_await RealSeconds(kStepSeconds);
  if (const std::string& link = Platform().device.DeepLink(); !link.empty()) OnDynamicLink(link);
  InitServices();
}

Task<> AppServicesController::InitServices() {
  OnTokenReceived(Platform().device.PushToken());
  // The fetch reports through the resolver, which wakes the co_await below with the status.
  const Pending<FetchStatus> fetch;
  Platform().remoteConfig.SetDefaults({});
  Platform().remoteConfig.Fetch(fetch.Resolver());
  OnFetchCompleted(co_await fetch);
}

// The log reads the member, since the parameter has been moved from.
void AppServicesController::OnDynamicLink(std::string link) {
  dynamicLink = std::move(link);
  Log::Info("received link: {}", dynamicLink);
}

// The check comes before the activation, so a version that is published now is announced in the next run.
void AppServicesController::OnFetchCompleted(FetchStatus status) {
  LoadVersionApp();
  switch (status) {
    case FetchStatus::Success:
      return Platform().remoteConfig.Activate();
    case FetchStatus::Throttled:
      return Log::Warning("Fetch throttled");
    case FetchStatus::Failure:
      return Log::Warning("Fetch failed for unknown reason");
    case FetchStatus::Pending:
      return Log::Warning("Latest Fetch call still pending.");
  }
}

void AppServicesController::LoadVersionApp() {
  versionData = TryFromJson<AppVersionData>(kCheckVersion.Load());
  if (!versionData || !versionData->HasUpdate()) return;
  // The address is copied into the action, which may run after a later check has replaced
  // versionData.
  const Action open = [url = versionData->url] { Platform().device.OpenUrl(url); };
  if (versionData->IsForced()) {
    Ui().ShowNotify(versionData->message, NotifyType::ForceUpdate, open);
  } else {
    Ui().ShowSelectNotify(versionData->message, NotifyType::Update, open);
  }
}

}  // namespace qm
