#pragma once

#include "battle/enemies/enemy_controller.h"

namespace qm {

/// What an enemy of the arena does unlike the lane battle's: it goes only for the plants of its own side, plays
/// mirrored on side 2, and its death is counted by its side and drops a brain there in place of any reward.
class ArenaEnemyRules {
 public:
  /// Mirrored on side 2.
  static std::string Named(std::string_view base, int playerID);
  /// The nearest plant of its side, or the furthest when it was sent for those.
  static void UpdateTarget(EnemyController& enemy, bool findsFarPlant, Ref<PlantController>& target);
  /// Counts the kill and drops the brain.
  static void Book(EnemyController& enemy);
};

/// A melee enemy of the arena.
class PvpEnemyController : public EnemyController {
 public:
  static void Describe(Schema<PvpEnemyController>& schema);

  void SetupData(const EnemyData& data) override;
  void UpdateTarget() override;
  /// Only a plant of its own side, with a fixed allowance on top of its range both ways.
  bool CanAttack() override;
  /// Once for each spawn.
  void Die() override;

 protected:
  std::string_view RunAnimName() const override;
  std::string_view AtkAnimName() const override;
  std::string_view IdleAnimName() const override;

 private:
  mutable std::string runName, atkName, idleName;
  bool hasBeenBooked = false;
};

/// A ranged enemy of the arena. It keeps the lane battle's reach.
class PvpRangeEnemyController : public EnemyController {
 public:
  static void Describe(Schema<PvpRangeEnemyController>& schema);

  void SetupData(const EnemyData& data) override;
  void UpdateTarget() override;
  void Attack() override;
  /// Once for each spawn.
  void Die() override;

 protected:
  std::string_view RunAnimName() const override;
  std::string_view AtkAnimName() const override;
  std::string_view IdleAnimName() const override;

 private:
  Ref<Node> shotPosition;
  Template bullet;
  mutable std::string runName, atkName, idleName;
  bool hasBeenBooked = false;
};

}  // namespace qm
