/*
 * Runs two routes between scenes that share the bar and the final Reveal. Load brings up the
 * loading scene, clears out the others, runs the data step and only then loads the target.
 * LoadSceneFromLoading is the maintenance route, which Update starts after stopping a running
 * Load; it begins the target's load before unloading the rest. isLoading turns away further
 * requests until Reveal or a maintenance stop clears it, and hasStop keeps Update from repeating
 * the stop each frame.
 */
#include "core/scene_controller.h"

#include "core/constants_data.h"
#include "core/loading_scene_controller.h"
#include "engine/draw/atlas.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

using namespace ConstantsData;

constexpr float kPollSeconds = 0.06f;
constexpr float kReturnPauseSeconds = 0.5f;
constexpr float kFullBarSeconds = 0.25f;
/// The bar stops here until the scene is there, and then runs out in steps.
constexpr int kLoadedPercent = 82;
constexpr int kStepPercent = 6;

/// The maintenance return may run without the "Loading" scene.
void SetBar(float fill) {
  if (const auto& bar = LoadingSceneController::Instance()) bar->UpdateLoadingBar(fill);
}

void ShowProgress(const SceneOperation& load) {
  // Loading fills the second half of the bar up to the cap: progress 0.4 gives 0.7, while 0.8
  // would give 0.9 and is held at 0.82.
  SetBar(std::min(load.Progress() * 0.5f + 0.5f, kLoadedPercent / 100.f));
}

Routine Poll(SceneOperation operation) {
  while (!operation.Done()) co_await RealSeconds(kPollSeconds);
}

bool IsLoaded(std::string_view sceneName) { return std::ranges::count(Scenes::Loaded(), sceneName) > 0; }

}  // namespace

QM_COMPONENT(SceneController);

void SceneController::Describe(Schema<SceneController>& schema) {
  schema.Field("dataSteps", &SceneController::dataSteps).Field("maintenance", &SceneController::maintenance);
}

void SceneController::LoadScene(std::string sceneName, bool getData) {
  // The flag is tested and set in one step, so a second request cannot start a routine beside the
  // first.
  if (std::exchange(isLoading, true)) return;
  loadSceneCoroutine = StartRoutine(Load(std::move(sceneName), getData));
}

Routine SceneController::Load(std::string sceneName, bool getData) {
  co_await Poll(Scenes::Load(LOADING_SCENE));
  for (const std::string& other : Scenes::Loaded()) {
    // The scenes go one at a time, and the loading scene stays so that there is something to show
    // meanwhile.
    if (other != LOADING_SCENE) co_await Until([unload = Scenes::Unload(other)] { return unload.Done(); });
  }
  Atlas::Baked().Forget();
  // `step` lives in the routine's frame, so the lambda's reference to it stays valid through the
  // wait. The target starts loading only after the step is done.
  if (const auto step = StartDataStep(sceneName, getData)) co_await Until([&] { return step->Done(); });

  for (const SceneOperation load = Scenes::Load(sceneName); !load.Done(); co_await NextFrame()) ShowProgress(load);
  co_await Reveal(sceneName);
}

// An empty result means there is nothing to wait for. The tutorial fetches its hero whatever
// `getData` says; the menu obeys it.
std::optional<Task<>> SceneController::StartDataStep(std::string_view sceneName, bool getData) {
  if (!dataSteps) return std::nullopt;
  if (sceneName == TUTORIAL_SCENE) return dataSteps->GetHero();
  if (sceneName != MENU_SCENE || !getData) return std::nullopt;
  // The flag is set when the step is chosen, not when it ends. The first menu takes the start
  // data, and later ones the other step until SetHasLoadStartData(false).
  return std::exchange(hadLoadedStartData, true) ? dataSteps->LoadDataAfterGameplay() : dataSteps->LoadStartData();
}

Routine SceneController::Reveal(std::string sceneName) {
  Scenes::SetActive(sceneName);
  co_await NextFrame();
  // Shows 82, 88 and 94 percent, 0.06 seconds each, and leaves the loop at 100 for the full bar.
  for (int percent = kLoadedPercent; percent < 100; percent += kStepPercent) {
    SetBar(static_cast<float>(percent) / 100);
    co_await RealSeconds(kPollSeconds);
  }
  SetBar(1);
  co_await RealSeconds(kFullBarSeconds);
  Scenes::Unload(LOADING_SCENE);
  // Cleared last, so a new LoadScene is refused until the loading scene has been told to unload.
  isLoading = false;
}

void SceneController::Update() {
  if (!maintenance || !maintenance->IsMaintaining()) {
    // A return that outlasts the maintenance keeps the flag set, so maintenance that begins again
    // meanwhile does not start a second return.
    hasStop = maintenanceReturn.Running();
    return;
  }
  if (std::exchange(hasStop, true)) return;
  loadSceneCoroutine.Stop();
  // The stopped routine never reaches Reveal, which would have cleared this; left set, it would
  // block every later load.
  isLoading = false;
  if (Scenes::Active() != LOGIN_SCENE) {
    maintenanceReturn = StartRoutine(LoadSceneFromLoading(LOGIN_SCENE));
  } else {
    Scenes::Unload(LOADING_SCENE);  // A load that was stopped would leave it over the login for good.
  }
}

Routine SceneController::LoadSceneFromLoading(std::string sceneName) {
  co_await RealSeconds(kReturnPauseSeconds);
  // Empty when the scene is already loaded; the progress loop is then skipped, but Reveal still
  // activates the scene and removes the loading scene.
  const std::optional load = IsLoaded(sceneName) ? std::nullopt : std::optional(Scenes::Load(sceneName));
  for (const std::string& other : Scenes::Loaded()) {
    if (other != LOADING_SCENE && other != sceneName) co_await Poll(Scenes::Unload(other));
  }
  Atlas::Baked().Forget();
  co_await RealSeconds(kReturnPauseSeconds);
  for (; load && !load->Done(); co_await RealSeconds(kPollSeconds)) ShowProgress(*load);
  co_await Reveal(sceneName);
  hasStop = false;
}

}  // namespace qm
