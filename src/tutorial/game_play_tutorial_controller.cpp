#include "battle/enemies/enemy_controller.h"
#include "battle/game_play_controller.h"
#include "battle/hud/battle_hub_controller.h"
#include "battle/plants/plant_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/input.h"
#include "tutorial/tutorial_controller.h"

namespace qm {

/// The battle in the middle of the story. Its units stand in the scene with records of their own, for none of the
/// player's data is loaded yet. It asks the server nothing, and the story goes on whichever side falls.
class GamePlayTutorialController final : public GamePlayController {
 public:
  static void Describe(Schema<GamePlayTutorialController>& schema) {
    using Self = GamePlayTutorialController;
    schema.Base<GamePlayController>().Field("fadingInGo", &Self::fadingInGo).Field("fadingoutGo", &Self::fadingoutGo);
  }

 private:
  static constexpr float kOpeningSeconds = 0.5f, kHudSeconds = 0.1f;
  static constexpr float kFadeInSeconds = 2.3f, kFadeOutSeconds = 3;

  Routine Start() override {
    fadingInGo->SetActive(true);
    isPlaying = true;
    enemiesInSightList = {};
    co_await Seconds(kOpeningSeconds);
    Input::SetMultiTouch(true);
    StartRoutine(GameLoop());
    co_await Seconds(kFadeInSeconds);
    fadingInGo->SetActive(false);
  }

  Routine StartGame() override {
    for (const Ref<EnemyController>& enemy : FindAll<EnemyController>()) {
      enemy->UpdateTarget();
      enemy->InitState();
    }
    for (const Ref<PlantController>& plant : FindAll<PlantController>()) plant->InitState();
    co_await Seconds(kHudSeconds);
    battleHub->EnablePlantBox(plantsList);
  }

  Routine Endgame() override {
    isPlaying = false;
    battleHub->CancelUseSkill();  // Or the next tap on the story would fire a skill that is being aimed.
    fadingoutGo->SetActive(true);
    co_await Seconds(kFadeOutSeconds);
    FindFirst<TutorialController>()->OnNextTutorial();
  }

  Ref<Node> fadingInGo, fadingoutGo;
};

QM_COMPONENT(GamePlayTutorialController);

}  // namespace qm
