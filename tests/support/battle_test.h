#pragma once

#include "battle/enemies/enemy_controller.h"
#include "battle/game_play_controller.h"
#include "battle/plants/plant_controller.h"
#include "tests/support/services_test.h"

namespace qm {

/// A lane battle against the local server, reached without the menu.
class BattleTest : public ServicesTest {
 protected:
  /// Has the server start the level. Until `Enter`, the test may change the answer, the lineup and the plants.
  StartPvEResponseData& Start(int chapter, int level, std::string_view profile = "new");
  void Enter();
  /// Enters a battle of the first level whose wave is an hour away, and waits for the plants to act.
  void EnterEmptyField(std::string_view profile = "new");

  static GamePlayController& Battle() { return *GamePlayController::Instance(); }
  /// Those on the field, the oldest first.
  static std::vector<Ref<EnemyController>> Enemies() { return FindAll<EnemyController>(); }
  /// Sets an enemy up at that place. The plants do not see it.
  static Ref<EnemyController> Place(std::string_view enemyId, Vec3 position);
  static void Kill(EnemyController& enemy);
  static void Kill(PlantController& plant);

  /// Plays on until a result has been sent and answered, and gives its deciphered text.
  std::string PlayToResult();
};

}  // namespace qm
