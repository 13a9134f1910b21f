#pragma once

#include <string_view>

#include "battle/combat/damageable.h"

namespace qm {

class IEnemyState;

/// An enemy as its states see it.
class IEnemy : public Damageable {
 public:
  virtual void InitData() = 0;
  virtual void UpdateTarget() = 0;
  virtual bool CanAttack() = 0;
  virtual void Move() = 0;
  virtual void Die() = 0;

  virtual void PlayAnimation(std::string_view animationName, bool isLoop, float speed) = 0;
  virtual void PlayRunAnimation() = 0;
  virtual void PlayAttackAnimation() = 0;
  virtual void PlayStunAnim() = 0;
  virtual void PlayIdleAnimation() = 0;
  virtual void PlaySkillAnimation() = 0;
  virtual void PlayPreSkillAnimation() = 0;

  // The states hold nothing, so all enemies share them.
  static const IEnemyState& GetIdleEnemyState();
  static const IEnemyState& GetAttackEnemyState();
  static const IEnemyState& GetMoveEnemyState();
  static const IEnemyState& GetDieEnemyState();
  static const IEnemyState& GetStunEnemyState();
  static const IEnemyState& GetPreSkillEnemyState();
  static const IEnemyState& GetSkillEnemyState();

 protected:
  ~IEnemy() = default;
};

enum class EnemyStateID { Idle = 1, Attack, Move, Die, Stun, PreSkill, Skill };

/// What an enemy does in each frame of one state.
class IEnemyState {
 public:
  virtual EnemyStateID GetStateID() const = 0;
  /// Gives the state of the next frame.
  virtual const IEnemyState& HandleState(IEnemy& enemyController) const = 0;

 protected:
  ~IEnemyState() = default;
};

}  // namespace qm
