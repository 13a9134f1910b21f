#pragma once

#include "battle/enemies/enemy_controller.h"

namespace qm {

/// What every enemy of the arena does unlike the lane battle's: it goes only for the plants of its own side, plays
/// mirrored on side 2, and its death, once for each spawn, is counted by its side and drops a brain there in place of
/// any reward.
class ArenaEnemy : public EnemyController {
 public:
  static void Describe(Schema<ArenaEnemy>& schema);

  void SetupData(const EnemyData& data) override;
  /// The nearest plant of its side, or the furthest when it was sent for those.
  void UpdateTarget() override;

 protected:
  std::string_view RunAnimName() const override;
  std::string_view AtkAnimName() const override;
  std::string_view IdleAnimName() const override;

  /// False when this spawn has died already.
  bool BeginDeath() { return !std::exchange(hasDied, true); }
  /// Counts the kill and drops the brain, while it still stands where it fell.
  void Book();

 private:
  std::string_view Mirrored(std::string_view base, std::string& name) const;

  mutable std::string runName, atkName, idleName;
  bool hasDied = false;
};

/// A melee enemy of the arena. It reaches only a plant of its own side, with a fixed allowance on top of its range.
class PvpEnemyController : public ArenaEnemy {
 public:
  static void Describe(Schema<PvpEnemyController>& schema);

  bool CanAttack() override;
  void Die() override;
};

/// A ranged enemy of the arena. It keeps the lane battle's reach, and its death leaves its state as it was.
class PvpRangeEnemyController : public ArenaEnemy {
 public:
  static void Describe(Schema<PvpRangeEnemyController>& schema);

  void Attack() override;
  void Die() override;

 private:
  Ref<Node> shotPosition;
  Template bullet;
};

}  // namespace qm
