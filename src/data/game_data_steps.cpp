#include "core/scene_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

Task<> LoadAfterBattle() {
  constexpr int kCurrentChapter = 0;
  co_await Database().LoadDataAfterPvE();
  co_await Levels().GetLevelRewardAsynce(kCurrentChapter);
  co_await Data().GetTime();
}

/// The scene is loaded all the same, with whatever did arrive.
Task<> ForgivingBadAnswers(Task<> step) {
  try {
    co_await step;
  } catch (const JsonError& error) {
    Log::Warning("An answer of the server could not be read: {}", error.what());
  }
}

}  // namespace

/// Fills the caches for the scene loader. It lives as long as they do.
class GameDataSteps : public Component, public SceneDataSteps {
 public:
  Task<> LoadStartData() override {
    return ForgivingBadAnswers(WhenAll({Database().LoadStartData(), Levels().UpdateData(), Data().GetTime()}));
  }
  Task<> LoadDataAfterGameplay() override { return ForgivingBadAnswers(LoadAfterBattle()); }
  Task<> GetHero() override { return ForgivingBadAnswers(Database().GetHeroAsync()); }

 private:
  void OnCreate() override { GetNode().SurviveSceneLoads(); }
};

QM_COMPONENT(GameDataSteps);

}  // namespace qm
