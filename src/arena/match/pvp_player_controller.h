#pragma once

#include "battle/arena_link.h"
#include "core/message_manager.h"
#include "engine/draw/picture.h"

namespace qm {

class BrainItemController;
class PvpBattleHubController;
class PvpEnemyFactory;
class PvpInforIngameUI;
class PvpPlantFactory;
class Sprite;
struct PlantData;

/// One side of an arena match: its plots and plants, its lanes and enemies, its boxes, brains and name bar. Side 1 is
/// the player's, side 2 the automatic opponent's, drawn mirrored. It counts the enemies that leave its lanes.
class PvpPlayerController : public Component, public ArenaSide, public IMessageHandle {
 public:
  static void Describe(Schema<PvpPlayerController>& schema);

  int PlayerID() const { return playerID; }
  const Ref<PvpBattleHubController>& BattleHub() const { return battleHub; }

  /// Side 1 faces right, side 2 left.
  void SpawnPlant(const std::vector<std::shared_ptr<PlantData>>& heros);
  void SpawnEnemy(int id);
  void ThrowEnemy(int id);
  /// Counts a kill, also of one that walked through, and drops it.
  void RemoveEnemyFromEnemiesList(const Ref<EnemyController>& enemy);
  int GetKilledEnemyNumber() const { return killedEnemyNum; }

  /// The mean health percentage of every plant spawned, dead ones included; 0 for a side without plants.
  float GetHealOfAllPlant() const;
  bool HasKilledAllPlant() const;
  int GetExistPlantNumber() const;
  Ref<PlantController> GetLeastHealPlant() const;
  Ref<PlantController> GetNearestPlant(Vec3 position, bool isUpperEnemy) const;
  Ref<PlantController> GetFurthestPlant(Vec3 position, bool isUpperEnemy) const;

  std::vector<Ref<PlantController>> GetPlantsList() const override;
  std::vector<Ref<EnemyController>> GetEnemyList() const override;
  std::vector<Ref<EnemyController>> GetBrainEnemiesList() const override;
  void ClearBrainEnemiesList() override;
  Ref<EnemyController> GetEnemyNearestToPlant(const PlantController& plant) const;
  std::vector<Ref<EnemyController>> GetNearEnemies(Vec2 position, float distance) const;

  void SpawnDropBrain(Vec3 position);
  const Ref<BrainItemController>& GetBrainItem() const { return brainItem; }
  const Ref<PvpPlantFactory>& PlantFactory() const { return pvpPlantFactory; }
  const Ref<PvpEnemyFactory>& EnemyFactory() const { return pvpEnemyFactory; }

  void InitpPlayerData(const std::string& playerName, const std::string& avatar);
  void SetupBackground(int id);
  void SetActiveBlur(bool status);
  /// Where the side's aimed skills may land.
  Rect LaneArea() const { return {laneMin, laneMax}; }

  void Handle(const Message& message) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { StartRoutine(EnableBoxes()); }
  Routine EnableBoxes();

  int playerID = 1;
  int killedEnemyNum = 0;
  Ref<PvpPlantFactory> pvpPlantFactory;
  Ref<PvpEnemyFactory> pvpEnemyFactory;
  Ref<PvpBattleHubController> battleHub;
  Ref<PvpInforIngameUI> playerInforUi;
  Ref<BrainItemController> brainItem;
  Ref<Sprite> bg;
  std::vector<Picture> bgSprites;
  Ref<Node> blurBg;
  Vec2 laneMin{0}, laneMax{0};
};

}  // namespace qm
