#include "app/desktop_game.h"

#include <thread>

#include "app/app.h"
#include "core/scene_controller.h"
#include "engine/backend/curl_transport.h"
#include "engine/backend/desktop_shell.h"
#include "engine/backend/sdl_mixer.h"
#include "engine/backend/window.h"
#include "engine/backend/window_events.h"
#include "engine/draw/atlas.h"
#include "engine/draw/scene_painter.h"
#include "engine/draw/screen.h"

namespace qm {
namespace {

/// Paces the game where the display does not.
constexpr std::chrono::microseconds kShortestFrame{1'000'000 / 150};
constexpr double kNetworkCheckSeconds = 1;

/// Tells the device whether there is a network. Servers on this machine need none.
class NetworkWatch {
 public:
  void Update() {
    if (!needsNetwork || Time::Now(Clock::Real) < nextCheck) return;
    nextCheck = Time::Now(Clock::Real) + kNetworkCheckSeconds;
    Platform().device.SetReachable(HasNetwork());
  }

 private:
  bool needsNetwork = !std::ranges::all_of(GameSettings().servers, IsLoopbackAddress, &ServerConfig::domain);
  double nextCheck = 0;
};

}  // namespace

void PlayOnDesktop(DesktopOptions options) {
  Window window({.title = "Quillmoor"});
  const SystemClock clock;
  App app(clock, {.settings = std::move(options.settings),
                  .services = {.dataFolder = options.dataFolder,
                               .identity = {.deepLink = options.deepLink},
                               .transport = MakeCurlTransport(),
                               .mixer = OpenSoundDevice(),
                               .shell = std::make_unique<DesktopShell>()}});
  Screen::SetSize(window.Size());
  app.Launch();

  bool open = true;
  const WindowEvents events{.onClose = [&] { open = false; },
                            .onFocus = [&](bool focused) { app.SetFocused(focused); },
                            .onFileDropped = [](const auto& file) { Platform().qrScanner.LookAt(file); }};
  NetworkWatch network;
  DrawList list;
  while (open) {
    const auto frameStart = std::chrono::steady_clock::now();
    PumpEvents(window.Size(), events);
    Screen::SetSize(window.Size());
    network.Update();
    app.Step();
    PaintScenes(list);
    window.Show(list);
    // A load has time for the next band of pictures, which a frame of play would otherwise have to make.
    if (Loader().IsLoading()) window.MakeAhead(Atlas::Baked().Bands());
    std::this_thread::sleep_until(frameStart + kShortestFrame);
  }
}

}  // namespace qm
