#pragma once

#include "core/singleton.h"

namespace qm {

/// What the loader fetches before a scene appears. A step ends when its requests have, whatever their outcome.
class SceneDataSteps {
 public:
  /// For the first menu after a login.
  virtual Task<> LoadStartData() = 0;
  /// For every later menu.
  virtual Task<> LoadDataAfterGameplay() = 0;
  /// For the tutorial.
  virtual Task<> GetHero() = 0;

 protected:
  ~SceneDataSteps() = default;
};

/// Tells the loader that the server is down for maintenance.
class MaintenanceFlag {
 public:
  virtual bool IsMaintaining() const = 0;

 protected:
  ~MaintenanceFlag() = default;
};

/// Changes scenes behind the "Loading" scene, on real time, and returns the player to the login when maintenance
/// begins. The first one survives scene loads.
class SceneController : public PersistentSingleton<SceneController> {
 public:
  static void Describe(Schema<SceneController>& schema);

  /// `getData` asks for the data step that the scene needs. A request during a load is dropped.
  void LoadScene(std::string sceneName, bool getData = true);
  bool IsLoading() const { return isLoading; }

  /// Whether the start data was loaded since the last login.
  bool HasLoadStartData() const { return hadLoadedStartData; }
  void SetHasLoadStartData(bool value) { hadLoadedStartData = value; }

 private:
  void Update() override;
  Routine Load(std::string sceneName, bool getData);
  std::optional<Task<>> StartDataStep(std::string_view sceneName, bool getData);
  Routine LoadSceneFromLoading(std::string sceneName);
  Routine Reveal(std::string sceneName);

  Ref<SceneDataSteps> dataSteps;
  Ref<MaintenanceFlag> maintenance;

  bool isLoading = false;
  bool hadLoadedStartData = false;
  /// The maintenance stop has been made, for the maintenance that lasts or the return that runs.
  bool hasStop = false;
  RoutineHandle loadSceneCoroutine, maintenanceReturn;
};

inline SceneController& Loader() { return *SceneController::Instance(); }

}  // namespace qm
