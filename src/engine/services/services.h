#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/services/adverts.h"
#include "engine/services/analytics.h"
#include "engine/services/audio.h"
#include "engine/services/data_folder.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/notifications.h"
#include "engine/services/preferences.h"
#include "engine/services/qr_scanner.h"
#include "engine/services/remote_config.h"

namespace qm {

/// What the services stand on. Left as it is, it gives services that keep everything in memory, make no sound and
/// reach no server.
struct ServiceSetup {
  std::filesystem::path dataFolder;
  AppIdentity identity;
  RemoteValues remoteValues;
  std::unique_ptr<HttpTransport> transport;
  std::unique_ptr<Mixer> mixer = std::make_unique<SilentMixer>();
  std::unique_ptr<Shell> shell = std::make_unique<MemoryShell>();
};

/// Everything the game asks of the device it runs on. Callbacks come from `Update`, never from inside the call that
/// asked for them.
class Services {
 public:
  explicit Services(ServiceSetup setup);

  /// Once a frame: delivers what has finished or fallen due, and stores changed preferences.
  void Update(double realTime, std::chrono::sys_seconds utcNow);

  DataFolder files;
  Preferences preferences;
  Http http;
  const std::unique_ptr<Mixer> mixer;
  Device device;
  Analytics analytics;
  RemoteConfig remoteConfig;
  Adverts adverts;
  Notifications notifications;
  QrScanner qrScanner;
};

/// The services of this run: `Platform().preferences.GetInt("server_id", 1)`.
Services& Platform();

/// Ends the present services, dropping their callbacks, and starts new ones. Every test begins with fresh ones.
void ResetPlatform(ServiceSetup setup = {});

}  // namespace qm
