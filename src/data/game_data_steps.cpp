#include "core/scene_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/scene/component_registry.h"

namespace qm {

/// Fills the caches for the scene loader. It lives as long as they do.
class GameDataSteps : public Component, public SceneDataSteps {
 public:
  Task<> LoadStartData() override {
    co_await WhenAll({Database().LoadStartData(), Levels().UpdateData(), Data().GetTime()});
  }

  Task<> LoadDataAfterGameplay() override {
    constexpr int kCurrentChapter = 0;
    co_await Database().LoadDataAfterPvE();
    co_await Levels().GetLevelRewardAsynce(kCurrentChapter);
    co_await Data().GetTime();
  }

  Task<> GetHero() override { return Database().GetHeroAsync(); }

 private:
  void OnCreate() override { GetNode().SurviveSceneLoads(); }
};

QM_COMPONENT(GameDataSteps);

}  // namespace qm
