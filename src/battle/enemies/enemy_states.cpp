/*
 * Turns the enemy's behaviour into shared objects without data, whose HandleState takes one step
 * on the enemy it is given and returns the state to go on with. Moving and attacking hand over to
 * each other by the answer of CanAttack, while the other states return themselves. The getters at
 * the end give references to constants, so an enemy can keep a plain pointer to its state.
 */
#include "battle/enemies/enemy_states.h"

namespace qm {
namespace {

/// A state that takes one step in each frame, and that only something from outside ends.
template <EnemyStateID Id, void (IEnemy::*Step)()>
class StandingState final : public IEnemyState {
 public:
  EnemyStateID GetStateID() const override { return Id; }
  const IEnemyState& HandleState(IEnemy& enemy) const override {
    (enemy.*Step)();
    return *this;
  }
};

using IdleEnemyState = StandingState<EnemyStateID::Idle, &IEnemy::PlayIdleAnimation>;
using StunEnemyState = StandingState<EnemyStateID::Stun, &IEnemy::PlayStunAnim>;
using PreSkillEnemyState = StandingState<EnemyStateID::PreSkill, &IEnemy::PlayPreSkillAnimation>;
using Skill1EnemyState = StandingState<EnemyStateID::Skill, &IEnemy::PlaySkillAnimation>;

class AttackEnemyState final : public IEnemyState {
 public:
  EnemyStateID GetStateID() const override { return EnemyStateID::Attack; }
  const IEnemyState& HandleState(IEnemy& enemy) const override {
    // Asked before the animation, so a no sends the enemy back to walking without another attack
    // being started.
    if (!enemy.CanAttack()) return IEnemy::GetMoveEnemyState();
    enemy.PlayAttackAnimation();
    return *this;
  }
};

class MoveEnemyState final : public IEnemyState {
 public:
  EnemyStateID GetStateID() const override { return EnemyStateID::Move; }
  const IEnemyState& HandleState(IEnemy& enemy) const override {
    // A yes ends the step here, so the enemy neither runs nor moves in the frame in which it finds
    // that it can attack.
    if (enemy.CanAttack()) return IEnemy::GetAttackEnemyState();
    enemy.PlayRunAnimation();
    enemy.Move();
    return *this;
  }
};

class DieEnemyState final : public IEnemyState {
 public:
  EnemyStateID GetStateID() const override { return EnemyStateID::Die; }
  const IEnemyState& HandleState(IEnemy& enemy) const override {
    // Comes first because EnemyController's Die gives the enemy back to the pool.
    enemy.PlayIdleAnimation();
    enemy.Die();
    return *this;
  }
};

template <class State>
constexpr State kState;

}  // namespace

const IEnemyState& IEnemy::GetIdleEnemyState() { return kState<IdleEnemyState>; }
const IEnemyState& IEnemy::GetAttackEnemyState() { return kState<AttackEnemyState>; }
const IEnemyState& IEnemy::GetMoveEnemyState() { return kState<MoveEnemyState>; }
const IEnemyState& IEnemy::GetDieEnemyState() { return kState<DieEnemyState>; }
const IEnemyState& IEnemy::GetStunEnemyState() { return kState<StunEnemyState>; }
const IEnemyState& IEnemy::GetPreSkillEnemyState() { return kState<PreSkillEnemyState>; }
const IEnemyState& IEnemy::GetSkillEnemyState() { return kState<Skill1EnemyState>; }

}  // namespace qm
