#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/app.h"
#include "engine/base/math.h"
#include "engine/base/temporary_folder.h"
#include "tools/driver/scripted_network.h"

namespace qm {
class Window;
}

namespace qm::driver {

/// The real game on a virtual clock, without a display. It starts with the first step that needs it and can be
/// restarted on the same data. Whatever fails throws a `StepFailure`.
class Session {
 public:
  struct Options {
    Settings settings;
    /// A temporary one when empty.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    bool skipShots = false;
    /// Runs each frame's step in its place, for whoever measures or draws them.
    std::function<void(const std::function<void()>& step)> frameWrapper;
  };

  explicit Session(Options options);
  ~Session();

  /// The game before its first scene, for what must be prepared. It is launched by the first frame.
  App& Game();
  bool Launched() const { return launched; }
  void Launch(const std::string& scene = App::kFirstScene);
  /// Launches the splash for its long-lived services alone: it shows nothing and leads nowhere.
  void LaunchServices();
  /// Ends the run. The data folder, the server's database and the calendar go on.
  void Quit();

  void Frame();
  void Wait(double seconds);
  /// Runs frames until the condition holds; false when it still does not after that many seconds.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);
  /// Lets time pass without frames, as when the game is closed or frozen.
  void Skip(double seconds) { clock.Advance(seconds); }
  void SetFrameRate(int framesPerSecond);

  Vec2 WindowSize() const { return windowSize; }
  void SetWindowSize(Vec2 size);
  void Shoot(const std::filesystem::path& file);

  void SetOnline(bool online);
  ScriptedNetwork& Network() { return network; }
  /// The script's own draws, which leave those of the game alone.
  RandomSource& Dice() { return dice; }
  /// Settings and the deep link count from the next start of the game.
  Settings& NextSettings() { return options.settings; }
  void SetDeepLink(std::string url) { deepLink = std::move(url); }
  /// Where the game and its local server keep their files.
  const std::filesystem::path& DataFolder() const { return options.dataFolder; }

 private:
  Options options;
  TemporaryFolder scratch;
  ManualClock clock;
  RandomSource dice;
  ScriptedNetwork network;
  std::string deepLink;
  double frameSeconds = 1. / 60;
  Vec2 windowSize{1280, 720};
  std::unique_ptr<Window> window;
  std::optional<App> app;
  bool launched = false;
};

}  // namespace qm::driver
