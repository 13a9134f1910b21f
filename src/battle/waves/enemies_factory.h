#pragma once

#include "battle/enemies/enemy_controller.h"
#include "battle/waves/waves_data.h"
#include "core/singleton.h"
#include "engine/contacts/collider.h"

namespace qm {

class EnemyProgressController;
struct LevelData;

/// The enemy templates of one chapter.
struct EnemyArrayData {
  static void Describe(Schema<EnemyArrayData>& schema);

  /// The first character of its enemies' ids.
  std::string chapter;
  /// Those of one folder. The first stands in for an id that has none.
  std::vector<Template> enemyPrefabs;
};

/// Brings a level's waves, or its boss, onto the lanes. Its collider is the spawn box: an enemy comes into the plants'
/// sight by walking out of it. An enemy that cannot be made is logged and skipped; a boss that cannot ends the battle.
class EnemiesFactory : public Singleton<EnemiesFactory>, public ContactListener {
 public:
  static void Describe(Schema<EnemiesFactory>& schema);

  void SpawnAllEnemyWave();
  /// One more wave, beside whatever runs, with `delayTime` seconds between its groups.
  void SpawnSmallWave(SmallWaveData smallWave, float delayTime);
  /// A copy from the pool, for the caller to set up; null for an id of no chapter.
  Ref<EnemyController> SpawnEnemy(std::string_view enemyId, Vec3 position);
  /// Empty for an unknown chapter.
  std::span<const Template> GetEnemyArrWithChapter(std::string_view chapter) const;

  /// Whether the level's own enemies have all come. A boss's minions do not count.
  bool HasCompleteSpawn() const { return completedSpawn; }

 private:
  void OnTriggerExit(Collider& other) override;
  Routine SpawnWaves(std::shared_ptr<const LevelData> level);
  Routine SpawnBoss(int monsterId);
  Routine SpawnGroups(SmallWaveData wave, float delayTime);
  void SpawnOnLane(std::string_view enemyId);
  void Enlist(const Ref<EnemyController>& enemy);

  /// By lane, from the back.
  std::vector<Vec3> spawnPosition;
  /// Those of one folder.
  std::vector<Template> bossPrefabs;
  std::vector<EnemyArrayData> enemyArrayData;
  Ref<EnemyProgressController> enemyProgress;
  Ref<Node> bossHpProgress;

  bool completedSpawn = false;
  /// How many have come so far, by any route.
  int enemyIndex = 0;
};

}  // namespace qm
