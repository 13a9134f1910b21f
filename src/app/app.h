#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/settings.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "localserver/local_server.h"

namespace qm {

/// One run of the game, for the window, the driver and tests alike: the services, the local server when the settings
/// name no other, and the engine. Whoever owns it supplies the clock, steps it and draws it.
class App {
 public:
  static constexpr char kFirstScene[] = "Splash";

  struct Options {
    Settings settings;
    /// What the settings also say is taken from them.
    ServiceSetup services;
    /// Fixes the dice of the game and of the local server.
    std::optional<std::uint64_t> seed;
  };

  /// Throws, with one line for the player, when the data folder or the local server cannot be used.
  App(const ClockSource& clock, Options options);
  ~App();

  /// Loads the first scene. Until then preferences and accounts can be prepared.
  void Launch(const std::string& scene = kFirstScene);
  void Step();
  void SetFocused(bool value);

  /// Null when the game plays against other servers.
  localserver::LocalServer* Server() const { return server.get(); }

 private:
  std::unique_ptr<localserver::LocalServer> server;
  RandomSource dice;
  std::optional<Engine> engine;
  std::string activeScene;
  bool focused = true;
};

}  // namespace qm
