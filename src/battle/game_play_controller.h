#pragma once

#include "battle/battle_links.h"
#include "battle/enemies/enemiest_list.h"
#include "battle/roster/plants_list.h"
#include "core/singleton.h"
#include "data/records/battle/end_pve.h"
#include "engine/draw/picture.h"
#include "engine/services/sound.h"

namespace qm {

class BattleHubController;
class Sprite;

/// Runs one lane battle: sets the field up from the start answer, watches for the end, sends the result and opens the
/// panel that the server's answer calls for. It owns the lists through which units find each other. A result that
/// cannot be settled leads back to the menu behind a notice.
class GamePlayController : public Singleton<GamePlayController> {
 public:
  static constexpr char kWin[] = "win";
  static constexpr char kLose[] = "lose";

  static void Describe(Schema<GamePlayController>& schema);

  bool IsPlaying() const { return isPlaying; }
  /// The caller must have stopped game time, or the loop goes on to send a result.
  void QuitGame() { isPlaying = false; }
  /// Gives up a battle that cannot be finished: nothing is sent, and a notice leads back to the menu.
  void Abandon();

  bool HasKillAllPlant() const;
  bool HasKillAllEnemy() const;
  void SubmitResultPve(std::string_view result);
  void WinGame() { SubmitResultPve(kWin); }
  void WinGame(std::shared_ptr<EndPvERewardData> rewardData);
  void LoseGame();

  void AddEnemyToEnemiesList(const Ref<EnemyController>& enemy) { enemiesList.push_back(enemy); }
  void AddEnemyToInSightList(const Ref<EnemyController>& enemy) { enemiesInSightList.AddEnemy(enemy); }
  void RemoveEnemyFromEnemiesList(const Ref<EnemyController>& enemy);
  /// The nearest live enemy that has come into sight, if there is one.
  Ref<EnemyController> GetEnemyNearestToPlant(Vec3 plantPosition);
  std::vector<Ref<EnemyController>> GetNearEnemies(Vec2 pos, float distance) const;

  void AddPlantToPlantsList(const Ref<PlantController>& plant) { plantsList.AddPlant(plant); }
  Ref<PlantController> GetNearestPlant(Vec3 enemyPosition, bool isUpperEnemy);
  int GetDmgOfAllLivePlant() const { return plantsList.GetDmgOfAllLivePlant(); }
  std::vector<Ref<PlantController>> GetPlants() const { return plantsList.GetPlantList(); }
  std::vector<Ref<PlantController>> GetAlivePlants() const;

  void AddLeaf(int leaf, Vec2 startPos);
  void ReduceLeafFallTime();
  void SetActiveBlur(bool status);

 protected:
  /// Runs when the scene starts, and starts `GameLoop`.
  virtual Routine Start();
  virtual Routine StartGame();
  virtual Routine Endgame();
  /// `StartGame`, the fight until one side is gone, then `Endgame`.
  Routine GameLoop();

  bool isPlaying = false;
  /// What plants may shoot at: the enemies that have left the spawn box.
  EnemiestList enemiesInSightList;
  PlantsList plantsList;
  Ref<BattleHubController> battleHub;

 private:
  void OnStart() override { StartRoutine(Start()); }
  void OnFocus(bool focused) override;
  void DressField(int chapter);
  Routine GamePlay();
  Task<> EndPvEAsync(EndGameData data);

  /// Every enemy that is alive, in sight or not. It decides the win.
  std::vector<Ref<EnemyController>> enemiesList;

  Ref<BattleWinPanel> winPanel;
  Ref<BattleLosePanel> losePanel;
  Ref<LeafCounter> boosterController;
  Ref<Sprite> bg;
  /// These three have an entry for each chapter.
  std::vector<Picture> bgSprites;
  std::vector<Sound> bgAudioClipArray, bossBgAudioClipArray;
  Ref<Node> blurBg, loadingResultPanel;
};

}  // namespace qm
