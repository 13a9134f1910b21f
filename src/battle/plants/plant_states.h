#pragma once

#include <memory>

#include "engine/base/signal.h"

namespace qm {

class IPlant;
struct PlantData;

/// One state of a plant. States hold no data, so all plants share one object of each.
class IPlantState {
 public:
  virtual int GetStateID() const = 0;
  /// Does the state's work for this frame, and gives the state for the next.
  virtual const IPlantState& HandleState(IPlant& plant) const = 0;

 protected:
  ~IPlantState() = default;
};

template <int StateID>
class NumberedPlantState : public IPlantState {
 public:
  int GetStateID() const final { return StateID; }

 protected:
  ~NumberedPlantState() = default;
};

struct IdlePlantState final : NumberedPlantState<1> {
  const IPlantState& HandleState(IPlant& plant) const override;
};

struct AttackPlantState final : NumberedPlantState<2> {
  const IPlantState& HandleState(IPlant& plant) const override;
};

struct DeadPlantState final : NumberedPlantState<4> {
  const IPlantState& HandleState(IPlant& plant) const override;
};

/// Plays the attack animation until its event, at which the plant casts its skill.
struct SkillUsageState final : NumberedPlantState<5> {
  const IPlantState& HandleState(IPlant& plant) const override;
};

struct StunPlantState final : NumberedPlantState<6> {
  const IPlantState& HandleState(IPlant& plant) const override;
};

/// A plant as its states see it.
class IPlant {
 public:
  virtual const std::shared_ptr<PlantData>& GetPlantData() const = 0;
  virtual void InitState() = 0;
  virtual bool CanAttack() const = 0;
  virtual void Die() = 0;
  virtual void PlayIdleAnimation() = 0;
  virtual void PlayAttackAnimation() = 0;
  virtual void PlayStunAnimation() = 0;
  virtual void Stun(float time) = 0;
  virtual void UseSkill(Action useSkillAction) = 0;
  virtual void TakeDamage(int damage) = 0;

  static const AttackPlantState& GetAttackState() { return attackState; }
  static const IdlePlantState& GetIdleState() { return idleState; }
  static const DeadPlantState& GetDeadState() { return deadState; }
  static const SkillUsageState& GetSkillState() { return skillUsageState; }
  static const StunPlantState& GetStunState() { return stunState; }

 protected:
  ~IPlant() = default;

  static constexpr AttackPlantState attackState{};
  static constexpr IdlePlantState idleState{};
  static constexpr DeadPlantState deadState{};
  static constexpr SkillUsageState skillUsageState{};
  static constexpr StunPlantState stunState{};
};

}  // namespace qm
