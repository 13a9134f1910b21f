#pragma once

#include "battle/plants/plant_effects.h"
#include "battle/plants/plant_states.h"
#include "data/records/plants/plant_data.h"
#include "engine/scene/template.h"

namespace qm {

class Collider;
class EnemyController;
class PetController;
class PlantView;

/// One plant on its plot, for the length of a battle. It shoots at the nearest enemy, casts the skills it is handed,
/// is hurt, healed, killed and revived, and keeps all of that in its record, which it shares with the cache. Its looks
/// are the `PlantView` on its node. One that a scene places with a record of its own needs only `InitState`.
class PlantController : public Component, public IPlant {
 public:
  static void Describe(Schema<PlantController>& schema);

  /// Binds the record. The plant appears 1 s later, and begins to act 0.55 s after that.
  virtual void SetupData(std::shared_ptr<PlantData> data, int playerID, bool isRightDirection);
  void InitState() final;

  /// The skin that this template stands for.
  const std::string& Code() const { return code; }
  void SetCode(std::string value) { code = std::move(value); }
  const std::shared_ptr<PlantData>& GetPlantData() const final { return plantData; }
  const std::string& PlantId() const { return plantData->id; }
  bool IsLive() const { return plantData->IsLive(); }
  /// 0 in a lane battle; the side in the arena.
  int GetPlayerID() const { return playerID; }
  int GetOpponentId() const { return playerID == 1 ? 2 : 1; }
  /// The arena's second side does.
  bool FacesLeft() const { return playerID == 2; }
  /// Where its pet stands, if it has one. Null until `SetupData`.
  const Ref<PetController>& GetPet() const { return petController; }
  /// Null until `InitState`.
  const IPlantState* CurrentState() const { return currentState; }

  // Its numbers, with the effects in force -----------------------------------------------------------------------

  virtual int GetDamage() const;
  virtual float GetAttackSpeed() const;
  virtual float GetDefense() const;
  virtual float GetTeamHealingStats() const;
  virtual float GetSingleHealingStats() const;

  // Class passives -----------------------------------------------------------------------------------------------

  void SetEvasionRate(float evasionRate) { Stats().evationRate = evasionRate; }
  /// Percent of the maximum health each second.
  void SetHpRegen(float hpRegenPercent);
  void SetLifeStealValue(float stealRate, float stealPercent);
  void SetCriticalValue(float criticalRate, float criticalDmg);
  void SetWaterUseTime(float time) { Stats().waterUsetime = time; }
  void AddRegenManaAmount(float manaPercent);
  void IncreaseBaseManaPercent(float percent) { plantData->IncreaseBaseManaPercent(percent); }

  // Attacking ----------------------------------------------------------------------------------------------------

  virtual void UpdateTarget();
  Ref<EnemyController> GetTargetEnemy() const;
  bool CanAttack() const final;
  virtual void Attack() { ShootBullet(); }
  virtual void ShootBullet();
  Vec3 ShotPosition() const { return shotPosition->Position(); }
  /// Life steal, from a hit that dealt that much.
  void BloodSucking(int atkDmg);
  void DamageTracking(int dmg) { plantData->SetMaxDamage(dmg); }

  /// Does nothing until the animation before it has completed, or the state has changed.
  void PlayAnimation(std::string_view animationName, bool isLoop, float speed);
  void PlayIdleAnimation() final;
  void PlayAttackAnimation() override;
  void PlayStunAnimation() override;

  // Mana and skills ----------------------------------------------------------------------------------------------

  void RegenMana(float manaAmount);
  void RegenPercentMana(float percent);
  bool CanUseSkill(float manaSpent) const { return manaSpent <= plantData->CurrentMana(); }
  virtual void ConsumeMana(int manaAmount);
  void ShowPreSkillFx() const;
  /// Starts an attack, at whose event the action runs in place of a shot.
  void UseSkill(Action action) final;
  void IncreasePetActiveSkillNum() { ++petUsedSkillNum; }
  int GetUsedSkillNum() const { return petUsedSkillNum; }

  // Health -------------------------------------------------------------------------------------------------------

  /// A dead or shielded plant ignores it.
  void TakeDamage(int damage) override;
  int GetTrueDmg(int atkDmg) const;
  void Dodge();
  /// Tell the bus and redraw the bar.
  void UpdateHp();
  void UpdateVirtualHp();

  /// By a percentage of the maximum health. A dead plant is not healed.
  void OnHealingWithPercent(float percent);
  void OnUseHealItem(float healPercent) { OnHealingWithPercent(healPercent); }
  void SpawnHealingFx() const;
  void SpawnHealingText(double value) const;

  /// Ends every effect that is in force.
  void Die() override;
  void OnUseRevival();

  // Timed effects. Values are percentages of the plant's own number, and times are game seconds. An effect replaces
  // its earlier run, but for the two increases, of which three add up. A dead plant takes none. ---------------------

  void OnIncreaseHpBase(float percentBaseHp, float time);
  void OnIncreaseDefense(float percent, float time);
  /// `value` is added to the plant's healing stats as it is.
  void DebuffHealing(float value, float time);
  void DebuffDef(float value, float time);
  void BuffAtk(float value, float time);
  void BuffAS(float value, float time);
  void BuffDef(float value, float time);
  /// Gives virtual health.
  void BuffHP(float value, float time);
  void CreateShield(float time);
  /// Wards off debuffs, and in the arena stuns too.
  void Untouchable(float time);
  /// Ends the debuffs and the stun, and makes the plant untouchable for that time.
  void RemoveDebuffEffect(float time);
  void Stun(float time) override;
  virtual void FinishStun(const IPlantState* preStunState);

  bool HasDebuffHealingSkill() const { return effects.debuffHealing.value > 0; }
  bool HasBuffAtkSkill() const { return effects.buffAtk.value > 0; }
  bool HasBuffAsSkill() const { return effects.buffAS.value > 0; }
  bool HasBuffDefSkill() const { return effects.buffDef.value > 0; }
  bool HasShield() const { return effects.shield.InForce(); }
  bool IsUntouchable() const { return effects.untouchable.InForce(); }
  float VirtualHp() const { return effects.virtualHP.value; }

  /// Where the looks of such effects hang.
  Node& GetBuffFxTransform() const;
  Node& GetDeBuffFxTransform() const;

 protected:
  virtual void OnCompleteAnimation(const std::string& animationName);
  /// Fires one bullet at the target, which must exist.
  void FireFrom(const Node& muzzle, int criticalDmg);
  PlantStats& Stats() const { return plantData->stats; }

  int playerID = 0;
  std::shared_ptr<PlantData> plantData = std::make_shared<PlantData>();
  SpawnRef<EnemyController> target;
  Ref<Node> shotPosition;
  std::string atkAnimName = "atkR";
  std::string idleAnimName = "idleR";
  bool isPlayingAnim = false;

 private:
  void AfterRead();
  void NoteStartingStats();
  void OnStart() override;
  void Update() override;
  void OnEvent(const std::string& eventName);
  /// Lets the state do its work now, and goes on with the one that it gives.
  void Run(const IPlantState& state) { currentState = &state.HandleState(*this); }

  Task<> Arrive();
  void StartManaRegen();
  Routine RegenerateMana();
  Task<> TrackMana();
  Task<> RegenerateHealth();
  void LoseHealth(float points);
  void GainHealth(float percent);
  void Modify(TimedValue& modifier, float amount, float time, Action onEnd = {});
  void Protect(TimedEffect& protection, float time);
  float HealingStat(float BaseActiveSkillData::* stat) const;

  std::string code;
  Template characterBullet;
  std::string atkEventName = "onatk";
  Ref<PlantView> view;
  Ref<Collider> collider;
  Ref<PetController> petController;

  const IPlantState* currentState = nullptr;
  const IPlantState* preState = nullptr;
  bool isUseSkill = false;
  Action useSkillAction;
  int petUsedSkillNum = 0;

  PlantEffects effects;
  RoutineHandle manaRegen;
  /// A loop of health regeneration runs for as long as this stays what it was at its start.
  int healthRegenRun = 0;
};

}  // namespace qm
