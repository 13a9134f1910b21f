#pragma once

#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_states.h"
#include "core/message_manager.h"
#include "data/records/battle/enemy_data.h"
#include "engine/scene/template.h"
#include "engine/services/sound.h"

namespace qm {

class HealthBar;
class PlantController;

/// One enemy on a lane, and the base of every other kind: it walks to a plant, strikes it at each attack event, and can
/// be slowed, stunned and knocked back. The spawner takes it from the pool and calls `InitData`, and death gives it
/// back, so others hold it as a `SpawnRef`. One that a scene places with a full `enemyData` runs on `InitState` alone.
class EnemyController : public Component, public IMessageHandle, public IEnemy {
 public:
  static void Describe(Schema<EnemyController>& schema);

  int EnemyId() const { return id; }
  bool IsLive() const { return enemyData.isLive; }
  bool IsMiniBoss() const { return isMiniBoss; }
  EnemyData& GetEnemyData() { return enemyData; }
  const EnemyData& GetEnemyData() const { return enemyData; }
  /// The side in the arena; 0 in a lane battle.
  int GetPlayerID() const { return playerID; }
  void SetPlayerID(int value) { playerID = value; }
  bool IsSpecialEnemy() const { return isSpecialEnemy; }
  void SetSpecialEnemy(bool value) { isSpecialEnemy = value; }
  bool IsUpperEnemy() const { return isUpperEnemy; }
  void SetUpperEnemy(bool value) { isUpperEnemy = value; }
  /// Where the plants aim.
  const Ref<Node>& BulletPos() const { return bulletPos; }
  void SetBulletPos(Ref<Node> value) { bulletPos = std::move(value); }
  const Ref<PlantController>& Target() const { return target; }
  bool IsInState(EnemyStateID state) const { return currentState && currentState->GetStateID() == state; }

  /// Sets it up as the monster of its id, which the monster table must hold.
  void InitData() override;
  virtual void SetupData(const EnemyData& data);
  /// Starts it walking.
  void InitState();

  /// Scales health, attack and defence.
  void BuffStats(float value);
  void ScaleStatsByLevelConfig();
  void ScaleStatsForSpecialMonster();
  /// Tints it by an entry of its skeleton's `CustomMaterialOverride`, for this spawn.
  void SetOverridesMaterial(int index);

  void Handle(const Message& message) override;
  void UpdateTarget() override;
  /// Lengthens its reach and makes it choose again; in the arena it then takes the farthest plant.
  void FindPlantFarAway();
  bool CanAttack() override;
  void Move() override;
  virtual void Attack();

  void TakeDamage(int damage, HitFlags flags, const DamageCallback& callback,
                  const DamageCallback& dmgTrackingCallback) override;
  /// What its defence leaves of a hit. The random term can bring that below 0, which heals.
  int GetTrueDmg(int atkDmg) const;
  void UpdateHp();
  /// Takes `value` percent off its pace. Slows add their times, but each also counts the total down.
  void Slow(float time, float value);
  /// A new stun restarts the time.
  virtual void Stun(float time);
  virtual void FinishStun();
  void KnockBack(float knbDistance);
  /// Runs once, in the frame after the fatal hit.
  void Die() override;

  // Only bosses have skills.
  virtual void UseSkill(const Ref<PlantController>& /*plant*/, Action /*useSkillAction*/) {}
  virtual void PreSkill(Action /*preSkillAction*/) {}
  virtual void CancelSkill() {}
  void PlaySkillAnimation() override {}
  void PlayPreSkillAnimation() override {}

  /// Does nothing until the last animation has completed a cycle or the state has changed.
  void PlayAnimation(std::string_view animationName, bool isLoop, float speed) final;
  void PlayRunAnimation() final;
  void PlayAttackAnimation() final;
  void PlayStunAnim() final;
  void PlayIdleAnimation() final;

 protected:
  /// Of the ordinary shot of all but the mini-bosses.
  static constexpr float kBulletScale = 0.8f;

  void OnEnable() override;
  void OnDisable() override;

  virtual std::string_view RunAnimName() const { return runAnimName; }
  virtual std::string_view AtkAnimName() const { return atkAnimName; }
  virtual std::string_view IdleAnimName() const { return idleAnimName; }
  virtual void OnEvent(const std::string& event);
  virtual void OnCompleteAnimation(const std::string& animation);

  /// Runs the state once, now, and goes on with the state that it gives. A dying enemy stays dying.
  void RunState(const IEnemyState& state);
  /// Makes it the state of the next frame. A dying enemy stays dying.
  void EnterState(const IEnemyState& state);
  /// The same, but the animation that plays is left to finish.
  void EaseIntoState(const IEnemyState& state);
  /// Makes it die in the next frame, whatever happens until then.
  void EnterDieState() { currentState = &GetDieEnemyState(); }

  /// Sends an `EnemyBullet` at its target, if it has one, `speedFactor` times as fast as it attacks.
  void Fire(const Template& shot, const Node& from, float speedFactor, float scale);

  // The steps of `TakeDamage` and `Die`, for the kinds that order them otherwise.
  /// Applies the defence, tells `callback` and takes the health. Gives the damage done.
  int AbsorbHit(int damage, HitFlags flags, const DamageCallback& callback);
  /// It hides itself a while after the last hit.
  void ShowHealthBar();
  void ShowDamageNumber(int damage, HitFlags flags, Vec3 offset);
  void SpawnDieFx();
  void SpawnRewardDrop();
  /// Gives the effects that others have hung on it back to the pool.
  void DespawnAttachedFx();

  int playerID = 0;
  EnemyData enemyData;
  Ref<EnemyAnimationController> enemyAnimation;
  Ref<Node> bulletPos;
  std::string atkEventName = "onatk";
  std::string runAnimName = "run", atkAnimName = "ATK", idleAnimName = "idle", dieAnimName = "die";
  Sound atkSfx, dieSfx;

  Ref<PlantController> target;
  bool isPlayingAnim = false;
  /// The answer of the last full range test. The attack event strikes only while it is set.
  bool isCanAttack = false;
  bool isFindPlantFarAway = false;

 private:
  static constexpr float kReach = 1.2f;

  void Update() final;
  void HandleState(const IEnemyState& state);
  void ShowStunMarker(bool shown);
  float Pace() const { return 1 - slowValue / 100; }
  Routine CountSlowDown();
  Routine StayStunned(float time);
  void InitDrop(const std::string& type);

  int id = 0;
  bool isMiniBoss = false;
  /// A boss has none.
  Ref<HealthBar> healthBar;
  Ref<Node> stunSkeleton;
  Template damageText, criticalDmgTxt, dieFx, rewardDrop;

  const IEnemyState* currentState = nullptr;
  /// The one that ran last.
  const IEnemyState* preState = nullptr;
  bool hasDied = false;
  bool isSpecialEnemy = false;
  bool isUpperEnemy = false;
  float rangeBonus = kReach;
  float slowValue = 0, slowTime = 0;
  RoutineHandle stunRoutine, slowRoutine;
};

}  // namespace qm
