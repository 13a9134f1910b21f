/*
 * Takes zombies from the pool, binds each to a slot with a time limit, and keeps the count that
 * starts and stops the alarm. A release raises the count and KilledEnemy lowers it; Update watches
 * for zero.
 */
#include "farm/zombies/farm_enemy_factory.h"

#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "data/data_controller.h"
#include "engine/scene/component_registry.h"
#include "farm/slots/farming_slot_controller.h"
#include "farm/zombies/farm_enemy_controller.h"

namespace qm {

QM_COMPONENT(FarmEnemyFactory);

void FarmEnemyFactory::Describe(Schema<FarmEnemyFactory>& schema) {
  using Self = FarmEnemyFactory;
  schema.Field("spawnPositions", &Self::spawnPositions).Field("enemyTemplate", &Self::enemyTemplate);
  schema.Field("zbAppearSfx", &Self::zbAppearSfx);
}

Vec3 FarmEnemyFactory::SpawnPoint(const FarmingSlotController& slot) const {
  const int id = slot.SlotID();
  // The list is indexed by slot id: with six points, ids 0 to 5 use it, and id 6 starts at the
  // slot's fighting position.
  const bool listed = id >= 0 && id < std::ssize(spawnPositions);
  return listed ? spawnPositions[static_cast<size_t>(id)]->Position() : slot.GetFightingPosition();
}

void FarmEnemyFactory::ReleaseEnemyIntoFarmSlot(const Ref<FarmingSlotController>& slot, bool immediately) {
  const auto enemy = SpawnEnemy(immediately ? slot->GetFightingPosition() : SpawnPoint(*slot));
  // Follows the spawn, because the zombie drops its slot when enabled.
  enemy->InitData(slot);
  enemy->SetDestructCorountine(static_cast<float>(slot->SlotData()->GetDisappearZombieTime(ServerNow())));
  // Must come before the count is raised, as the alarm starts only from zero.
  PlayZbAppearSfx();
  hasReleaseEnemy = true;
  ++enemyNum;
}

void FarmEnemyFactory::ReleaseEnemyIntoTutorialSlot(const Ref<FarmingSlotController>& slot) {
  const auto enemy = SpawnEnemy(SpawnPoint(*slot));
  enemy->InitData(slot);
  enemy->SetDestructCorountine(kTutorialSeconds);
  ++enemyNum;
}

Ref<FarmEnemyController> FarmEnemyFactory::SpawnEnemy(Vec3 position) const {
  return Pools().Spawn(enemyTemplate, position)->Get<FarmEnemyController>();
}

void FarmEnemyFactory::PlayZbAppearSfx() {
  if (enemyNum != 0) return;
  // The effects switch is read as the alarm starts.
  audioSource.SetMuted(!AudioController::SFX());
  audioSource.SetClip(zbAppearSfx, Playback::Loop);
  audioSource.Play();
}

void FarmEnemyFactory::Update() {
  // The flag lets the alarm be stopped once after the last zombie, not in every idle frame.
  if (!hasReleaseEnemy || enemyNum != 0) return;
  hasReleaseEnemy = false;
  audioSource.Stop();
}

}  // namespace qm
