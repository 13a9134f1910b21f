/*
 * Owns the game and what outlives it: the virtual clock, the network, the options and the window
 * for shots. `Game` makes the app without launching it, `Launch` opens a scene, and `Frame` moves
 * the clock and steps the app; the waits are built on `Frame`. `Quit` drops only the app, so the
 * next launch finds the same data folder and a clock that has gone on.
 */
#include "tools/driver/session.h"

#include "engine/backend/window.h"
#include "engine/base/files.h"
#include "engine/draw/scene_painter.h"
#include "engine/draw/screen.h"
#include "engine/scene/blueprint_library.h"
#include "engine/scene/scenes.h"
#include "tools/driver/script.h"

namespace qm::driver {
namespace fs = std::filesystem;

// The parameter has been moved from by the time `dice` is made, so the seed is read from the
// member, which is declared earlier and therefore ready.
Session::Session(Options options) : options(std::move(options)), dice(this->options.seed) {
  if (this->options.dataFolder.empty()) this->options.dataFolder = scratch.Path();
  BlueprintLibrary::AddFolder(fs::canonical(AssetFolder()).parent_path() / "tests/assets");
}

// Defined here because the header only declares `Window`, and destroying its `unique_ptr` needs
// the full type.
Session::~Session() = default;

App& Session::Game() {
  if (app) return *app;
  app.emplace(clock, App::Options{.settings = options.settings,
                                  .services = {.dataFolder = options.dataFolder,
                                               .identity = {.deepLink = deepLink},
                                               .transport = network.Connect()},
                                  .seed = options.seed});
  // Window size and network state may have been set while there was no app, so each new one is
  // told of them here.
  Screen::SetSize(windowSize);
  Platform().device.SetReachable(network.Online());
  return *app;
}

// A game that cannot be made, for want of its data folder or its server, is not launched: its error stands alone.
void Session::Launch(const std::string& scene) {
  App& game = Game();
  launched = true;
  game.Launch(scene);
  app->Step();
}

void Session::LaunchServices() {
  App& game = Game();
  launched = true;
  game.Launch(App::kFirstScene);
  for (Node* root : Scenes::Roots()) {
    if (root != &Scenes::Survivors()) root->FindChild("Canvas")->SetActive(false);  // Before it can pick a scene.
  }
  app->Step();
  Wait(0.15);  // The app services move out of the splash only after a tenth of a second.
}

void Session::Quit() {
  app.reset();
  launched = false;
}

void Session::Frame() {
  if (!launched) Launch();
  clock.Advance(frameSeconds);
  if (options.frameWrapper) {
    options.frameWrapper([&] { app->Step(); });
  } else {
    app->Step();
  }
}

void Session::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Session::WaitUntil(const std::function<bool()>& condition, double seconds) {
  if (!launched) Launch();
  // Half a frame of slack keeps rounding from adding a frame. At 60 frames a second, a wait of
  // 0.15 ends at about 0.142: after 8 frames the clock has moved 0.133, after 9 it has moved 0.15
  // and the wait stops. A wait of 0 runs no frame.
  const double end = clock.Seconds() + seconds - frameSeconds / 2;
  // The condition is tested before the time, so it gets a last look after the final frame, and one
  // look even with 0 seconds.
  while (!condition()) {
    if (clock.Seconds() >= end) return false;
    Frame();
  }
  return true;
}

void Session::SetFrameRate(int framesPerSecond) {
  if (framesPerSecond <= 0) throw StepFailure("the frame rate must be above 0");
  frameSeconds = 1. / framesPerSecond;
}

void Session::SetWindowSize(Vec2 size) {
  if (size.x <= 0 || size.y <= 0) throw StepFailure("the window needs a width and a height");
  windowSize = size;
  // It was made at the old size; the next shot makes a new one.
  window.reset();
  if (app) Screen::SetSize(size);
  if (launched) Frame();
}

void Session::Shoot(const fs::path& file) {
  if (options.skipShots) return;
  if (!window) window = std::make_unique<Window>(Window::Options{.size = Texels(windowSize), .offscreen = true});
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // Paints the scenes as they stand, without a step, so a shot does not move the game on.
  DrawList list;
  PaintScenes(list);
  window->SavePng(list, file);
}

void Session::SetOnline(bool online) {
  network.SetOnline(online);
  if (app) Platform().device.SetReachable(online);
}

}  // namespace qm::driver
