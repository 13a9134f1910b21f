#pragma once

#include "engine/scene/template.h"
#include "engine/services/audio.h"

namespace qm {

class FarmEnemyController;
class FarmingSlotController;

/// Sends zombies from the pool at the slots and counts the live ones. An alarm plays from the first zombie of the
/// player's own farm until the last has gone.
class FarmEnemyFactory : public Component {
 public:
  static void Describe(Schema<FarmEnemyFactory>& schema);

  static constexpr int kMaxEnemies = 8;
  static constexpr float kTutorialSeconds = 13;

  /// At the slot's fighting position at once, or walking in from its spawn point; it vanishes when its window closes.
  void ReleaseEnemyIntoFarmSlot(const Ref<FarmingSlotController>& slot, bool immediately);
  /// Always walking in, for 13 s, without the alarm.
  void ReleaseEnemyIntoTutorialSlot(const Ref<FarmingSlotController>& slot);
  Ref<FarmEnemyController> SpawnEnemy(Vec3 position) const;
  void PlayZbAppearSfx();
  void KilledEnemy() { enemyNum = std::clamp(enemyNum - 1, 0, kMaxEnemies); }
  bool HasClearAllEnemy() const { return enemyNum <= 0; }
  int EnemyNum() const { return enemyNum; }

 private:
  void Update() override;
  Vec3 SpawnPoint(const FarmingSlotController& slot) const;

  int enemyNum = 0;
  std::vector<Ref<Node>> spawnPositions;
  Template enemyTemplate;
  Sound zbAppearSfx;
  bool hasReleaseEnemy = false;
  /// The alarm's own source, which follows the player's switch for effects.
  AudioSource audioSource;
};

}  // namespace qm
