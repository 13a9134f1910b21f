#include "engine/services/services.h"

#include <utility>

namespace qm {
namespace {
std::unique_ptr<Services> current;
}

Services::Services(ServiceSetup setup)
    : files(std::move(setup.dataFolder)),
      preferences(files),
      http(std::move(setup.transport)),
      mixer(std::move(setup.mixer)),
      device(files, std::move(setup.identity), std::move(setup.shell)),
      analytics(files),
      remoteConfig(files, std::move(setup.remoteValues)),
      notifications(files) {}

void Services::Update(double realTime, std::chrono::sys_seconds utcNow) {
  analytics.SetTime(utcNow);
  http.Update(realTime);
  remoteConfig.Update();
  adverts.Update(realTime);
  notifications.Update(utcNow);
  preferences.Save();
}

Services& Platform() {
  if (!current) current = std::make_unique<Services>(ServiceSetup{});
  return *current;
}

void ResetPlatform(ServiceSetup setup) {
  if (current) {
    // What a dropped callback owns may use the services as it ends, so those go while the rest still stands.
    current->http.AbandonAll();
    current->preferences.Save();
    // The next services may read the same folder.
    current->files.Flush();
  }
  current = std::make_unique<Services>(std::move(setup));
}

}  // namespace qm
