#include "arena/match/pvp_enemy_controller.h"

#include "arena/match/pvp_game_play_controller.h"
#include "battle/plants/plant_controller.h"
#include "core/smart_pool.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr int kMirroredSide = 2;
/// Added to an enemy's range, across and along the lanes.
constexpr float kArenaReach = 1.2f;
constexpr float kBulletSpeedPerAttackSpeed = 10;
constexpr Vec3 kBrainOffset{0, 0.5f, 0};

}  // namespace

std::string ArenaEnemyRules::Named(std::string_view base, int playerID) {
  return playerID == kMirroredSide ? fmt::format("{}R", base) : std::string(base);
}

void ArenaEnemyRules::UpdateTarget(EnemyController& enemy, bool findsFarPlant, Ref<PlantController>& target) {
  PvpGamePlayController& match = *PvpGamePlayController::Instance();
  target = findsFarPlant ? match.GetFurthestPlant(enemy, enemy.IsUpperEnemy())
                         : match.GetNearestPlant(enemy, enemy.IsUpperEnemy());
}

void ArenaEnemyRules::Book(EnemyController& enemy) {
  const Ref<PvpGamePlayController>& match = PvpGamePlayController::Instance();
  const Vec3 at = enemy.Position() + kBrainOffset;
  match->RemoveEnemyFromEnemiesList(&enemy);
  match->SpawnDropBrain(enemy.GetPlayerID(), at);
}

// PvpEnemyController ---------------------------------------------------------------------------------------------

QM_COMPONENT(PvpEnemyController);

void PvpEnemyController::Describe(Schema<PvpEnemyController>& schema) { schema.Base<EnemyController>(); }

void PvpEnemyController::SetupData(const EnemyData& data) {
  hasBeenBooked = false;
  EnemyController::SetupData(data);
}

void PvpEnemyController::UpdateTarget() { ArenaEnemyRules::UpdateTarget(*this, isFindPlantFarAway, target); }

bool PvpEnemyController::CanAttack() {
  if (!target || !target->IsLive() || target->GetPlayerID() != playerID) {
    UpdateTarget();
    return false;
  }
  const Vec3 gap = glm::abs(Position() - target->Position());
  const float range = enemyData.stats.atkRange;
  isCanAttack = gap.x <= range + kArenaReach && gap.y <= range + kArenaReach;
  return isCanAttack;
}

void PvpEnemyController::Die() {
  if (std::exchange(hasBeenBooked, true)) return;
  isCanAttack = false;
  enemyData.isLive = false;
  SpawnDieFx();
  DespawnAttachedFx();
  EnterDieState();
  // Before the pool takes it, while it still stands where it fell.
  ArenaEnemyRules::Book(*this);
  Pools().Despawn(this);
  target = nullptr;
}

std::string_view PvpEnemyController::RunAnimName() const {
  return runName = ArenaEnemyRules::Named(EnemyController::RunAnimName(), playerID);
}
std::string_view PvpEnemyController::AtkAnimName() const {
  return atkName = ArenaEnemyRules::Named(EnemyController::AtkAnimName(), playerID);
}
std::string_view PvpEnemyController::IdleAnimName() const {
  return idleName = ArenaEnemyRules::Named(EnemyController::IdleAnimName(), playerID);
}

// PvpRangeEnemyController ----------------------------------------------------------------------------------------

QM_COMPONENT(PvpRangeEnemyController);

void PvpRangeEnemyController::Describe(Schema<PvpRangeEnemyController>& schema) {
  schema.Base<EnemyController>()
      .Field("shotPosition", &PvpRangeEnemyController::shotPosition)
      .Field("bullet", &PvpRangeEnemyController::bullet);
}

void PvpRangeEnemyController::SetupData(const EnemyData& data) {
  hasBeenBooked = false;
  EnemyController::SetupData(data);
}

void PvpRangeEnemyController::UpdateTarget() { ArenaEnemyRules::UpdateTarget(*this, isFindPlantFarAway, target); }

void PvpRangeEnemyController::Attack() { Fire(bullet, *shotPosition, kBulletSpeedPerAttackSpeed, kBulletScale); }

void PvpRangeEnemyController::Die() {
  if (std::exchange(hasBeenBooked, true)) return;
  enemyData.isLive = false;
  SpawnDieFx();
  DespawnAttachedFx();
  ArenaEnemyRules::Book(*this);
  Pools().Despawn(this);
}

std::string_view PvpRangeEnemyController::RunAnimName() const {
  return runName = ArenaEnemyRules::Named(EnemyController::RunAnimName(), playerID);
}
std::string_view PvpRangeEnemyController::AtkAnimName() const {
  return atkName = ArenaEnemyRules::Named(EnemyController::AtkAnimName(), playerID);
}
std::string_view PvpRangeEnemyController::IdleAnimName() const {
  return idleName = ArenaEnemyRules::Named(EnemyController::IdleAnimName(), playerID);
}

}  // namespace qm
