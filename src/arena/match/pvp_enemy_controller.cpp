/*
 * Gives arena enemies their targets, their animation names and their deaths, in two kinds, one of
 * which shoots. Both get their target from the shared match controller and report their death to
 * it, which takes them off its list and drops a brain. A death runs in a fixed order: the guard,
 * the effects, the booking and then the return to the pool. SetupData makes a pooled enemy ready
 * for its next life.
 */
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

QM_COMPONENT(PvpEnemyController);
QM_COMPONENT(PvpRangeEnemyController);

void ArenaEnemy::Describe(Schema<ArenaEnemy>& schema) { schema.Base<EnemyController>(); }

void ArenaEnemy::SetupData(const EnemyData& data) {
  // Pooled enemies are used again, so the mark of an earlier death has to go before the new data
  // is set.
  hasDied = false;
  EnemyController::SetupData(data);
}

void ArenaEnemy::UpdateTarget() {
  PvpGamePlayController& match = *PvpGamePlayController::Instance();
  target =
      isFindPlantFarAway ? match.GetFurthestPlant(*this, IsUpperEnemy()) : match.GetNearestPlant(*this, IsUpperEnemy());
}

// On side 2 an R is appended, so "run" would become "runR". The text is kept in the caller's
// string because a view is returned, and a view of a local string would dangle.
std::string_view ArenaEnemy::Mirrored(std::string_view base, std::string& name) const {
  name = playerID == kMirroredSide ? fmt::format("{}R", base) : std::string(base);
  return name;
}

std::string_view ArenaEnemy::RunAnimName() const { return Mirrored(EnemyController::RunAnimName(), runName); }
std::string_view ArenaEnemy::AtkAnimName() const { return Mirrored(EnemyController::AtkAnimName(), atkName); }
std::string_view ArenaEnemy::IdleAnimName() const { return Mirrored(EnemyController::IdleAnimName(), idleName); }

void ArenaEnemy::Book() {
  const Ref<PvpGamePlayController>& match = PvpGamePlayController::Instance();
  // The place is read before the enemy leaves the match's list, so the drop does not depend on
  // what the removal does to it.
  const Vec3 at = Position() + kBrainOffset;
  match->RemoveEnemyFromEnemiesList(this);
  match->SpawnDropBrain(playerID, at);
}

void PvpEnemyController::Describe(Schema<PvpEnemyController>& schema) { schema.Base<ArenaEnemy>(); }

bool PvpEnemyController::CanAttack() {
  // A target counts only while it lives and belongs to the side that this enemy walks on.
  // Otherwise a new one is looked up and this call answers no, so an attack waits for a later
  // call.
  if (!target || !target->IsLive() || target->GetPlayerID() != playerID) {
    UpdateTarget();
    return false;
  }
  const Vec3 gap = glm::abs(Position() - target->Position());
  const float range = enemyData.stats.atkRange;
  // The axes are tested apart, so the reach is a square: a range of 1 allows 2.2 on each, and a
  // gap of 2 by 2 passes although it is about 2.83 long.
  isCanAttack = gap.x <= range + kArenaReach && gap.y <= range + kArenaReach;
  return isCanAttack;
}

void PvpEnemyController::Die() {
  // Where BeginDeath refuses, nothing below runs, so the enemy is not booked and no brain drops.
  if (!BeginDeath()) return;
  isCanAttack = false;
  enemyData.isLive = false;
  SpawnDieFx();
  DespawnAttachedFx();
  EnterDieState();
  Book();
  // The pool gets the enemy only after Book, which still needs its place and side.
  Pools().Despawn(this);
  target = nullptr;
}

void PvpRangeEnemyController::Describe(Schema<PvpRangeEnemyController>& schema) {
  schema.Base<ArenaEnemy>()
      .Field("shotPosition", &PvpRangeEnemyController::shotPosition)
      .Field("bullet", &PvpRangeEnemyController::bullet);
}

void PvpRangeEnemyController::Attack() { Fire(bullet, *shotPosition, kBulletSpeedPerAttackSpeed, kBulletScale); }

void PvpRangeEnemyController::Die() {
  if (!BeginDeath()) return;
  enemyData.isLive = false;
  SpawnDieFx();
  DespawnAttachedFx();
  // Booked before the pool takes the enemy back, as with the other kind.
  Book();
  Pools().Despawn(this);
}

}  // namespace qm
