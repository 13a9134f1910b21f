/*
 * Builds one run of the game in a fixed order and takes it down in reverse. When the settings list
 * no servers, a local server starts first and its domains and keys are written into the settings,
 * so the later steps work alike in both cases. The engine is created last, once services and
 * settings are in place.
 */
#include "app/app.h"

#include <random>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace qm {
namespace {

void PointAt(const localserver::ClientSettings& local, Settings& settings) {
  for (const auto& [id, name, domain] : local.servers) settings.servers.push_back({id, name, domain});
  settings.accountDomain = local.accountDomain;
  settings.trackingDomain = settings.trackingTestDomain = local.trackingDomain;
  settings.shortenerDomain = local.shortenerDomain;
  settings.shortenerKey = local.shortenerKey;
  settings.cipherKey = local.cipherKey;
  settings.cipherIv = local.cipherIv;
}

void StartServices(const Settings& settings, ServiceSetup setup) {
  setup.identity.versionName = settings.versionName;
  setup.identity.versionCode = settings.versionCode;
  setup.identity.pushToken = settings.pushToken;
  setup.remoteValues = settings.remoteConfig;
  ResetPlatform(std::move(setup));
}

}  // namespace

App::App(const ClockSource& clock, Options options) : dice(options.seed.value_or(std::random_device()())) {
  if (options.settings.servers.empty()) {
    const DataFolder folder(options.services.dataFolder);
    // The server's clock function refers to the caller's clock, so that clock must outlive this
    // App.
    server =
        std::make_unique<localserver::LocalServer>(localserver::Options{.dataFolder = folder.Path() / "server",
                                                                        .tablesFolder = AssetFolder() / "tables",
                                                                        .clock = [&clock] { return clock.UtcNow(); },
                                                                        .seed = options.seed});
    PointAt(server->Settings(), options.settings);
    options.settings.outboxFolder = server->OutboxFolder();
  }
  // The settings are read here and moved away on the next line, so these two calls must keep their
  // order.
  StartServices(options.settings, std::move(options.services));
  SetGameSettings(std::move(options.settings));
  engine.emplace(clock, dice);
}

App::~App() {
  // The engine goes while services and settings still stand. The local server is a member,
  // destroyed after this body, and so outlasts all three.
  engine.reset();
  ResetPlatform();
  SetGameSettings({});
}

void App::Launch(const std::string& scene) { Scenes::LoadNow(scene); }

void App::Step() {
  engine->Step();
  // The comparison comes after the step, so a change of scene is logged once, with the scene that
  // is active when the step ends.
  if (std::string scene = Scenes::Active(); scene != activeScene) {
    activeScene = std::move(scene);
    Log::Info("Entered the scene {}", activeScene);
  }
}

void App::SetFocused(bool value) {
  // The exchange stores the new state and yields the old one, so a repeated event notifies nobody.
  // The state starts as true, so a first gain of focus is silent too.
  if (std::exchange(focused, value) != value) Lifecycle::NotifyFocus(value);
}

}  // namespace qm
