/*
 * Moves plants between idle and attack as `CanAttack` changes; each handler returns the state to
 * follow.
 */
#include "battle/plants/plant_states.h"

namespace qm {

const IPlantState& IdlePlantState::HandleState(IPlant& plant) const {
  if (plant.CanAttack()) return IPlant::GetAttackState();
  plant.PlayIdleAnimation();
  return *this;
}

const IPlantState& AttackPlantState::HandleState(IPlant& plant) const {
  if (!plant.CanAttack()) return IPlant::GetIdleState();
  plant.PlayAttackAnimation();
  return *this;
}

const IPlantState& DeadPlantState::HandleState(IPlant& plant) const {
  plant.Die();
  // Returning idle instead of itself keeps this state from calling `Die` again on the next frame.
  return IPlant::GetIdleState();
}

const IPlantState& SkillUsageState::HandleState(IPlant& plant) const {
  plant.PlayAttackAnimation();
  // Returns itself every time, so leaving this state is up to code outside it.
  return *this;
}

const IPlantState& StunPlantState::HandleState(IPlant& plant) const {
  plant.PlayStunAnimation();
  return *this;
}

}  // namespace qm
