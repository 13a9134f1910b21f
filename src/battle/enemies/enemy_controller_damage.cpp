// What is done to an enemy: hits, slow, stun, knock-back and death.

#include "battle/combat/damage_rules.h"
#include "battle/combat/damage_text_controller.h"
#include "battle/combat/health_bar.h"
#include "battle/drops/reward_drop_ingame_controller.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/game_play_controller.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "data/level_data_controller.h"
#include "engine/animation/tween.h"
#include "ui/fx_controller.h"

namespace qm {
namespace {

constexpr Vec3 kDamageNumberOffset{0.5f, 2.8f, 0};
constexpr Vec3 kDieFxOffset{0, 1, 0};
constexpr Vec3 kDropOffset{-1, 0, 0};
constexpr float kKnockBackSeconds = 0.5f;
/// The arena's side whose enemies come from the left.
constexpr int kMirroredSide = 2;

}  // namespace

// A hit runs in a fixed order: the defence cuts the damage first, and the number and
// dmgTrackingCallback then work with what is left. UpdateHp has to follow AbsorbHit because it
// reads the new health.
void EnemyController::TakeDamage(int damage, HitFlags flags, const DamageCallback& callback,
                                 const DamageCallback& dmgTrackingCallback) {
  ShowHealthBar();
  damage = AbsorbHit(damage, flags, callback);
  UpdateHp();
  ShowDamageNumber(damage, flags, kDamageNumberOffset);
  // Death is only noted here. Die runs when the state is next handled, so the rest of this call
  // still works on an enemy that is in the field.
  if (enemyData.stats.currentHP <= 0) EnterDieState();
  if (dmgTrackingCallback) dmgTrackingCallback(damage);
}

int EnemyController::AbsorbHit(int damage, HitFlags flags, const DamageCallback& callback) {
  if (!flags.ignoreDef) damage = GetTrueDmg(damage);
  // The callback learns the reduced damage while currentHP still has its value from before the
  // hit.
  if (callback) callback(damage);
  enemyData.stats.MinusHp(damage);
  return damage;
}

int EnemyController::GetTrueDmg(int atkDmg) const { return DamageAfterDefence(atkDmg, enemyData.stats.defense); }

void EnemyController::ShowHealthBar() {
  if (healthBar) healthBar->Show();
}

void EnemyController::UpdateHp() {
  const EnemyStats& stats = enemyData.stats;
  if (healthBar && stats.maximumHP > 0) healthBar->SetShare(stats.currentHP / stats.maximumHP);
}

void EnemyController::ShowDamageNumber(int damage, HitFlags flags, Vec3 offset) {
  DamageTextController::Show(flags.isCritical ? criticalDmgTxt : damageText, Position() + offset,
                             fmt::format("-{}", damage));
}

void EnemyController::Slow(float time, float value) {
  slowValue = value;
  slowTime += time;
  slowRoutine = StartRoutine(CountSlowDown());
}

Routine EnemyController::CountSlowDown() {
  // Time goes in whole steps: a single slow of 2.5 falls to 1.5, 0.5 and -0.5 with a second after
  // each, so it lasts 3 seconds.
  while (slowTime > 0) {
    slowTime -= 1;
    co_await Seconds(1);
  }
  slowValue = 0;
}

void EnemyController::Stun(float time) {
  if (IsInState(EnemyStateID::Die)) return;
  // Without this the earlier routine would reach FinishStun at its own time and cut the new stun
  // short.
  stunRoutine.Stop();
  stunRoutine = StartRoutine(StayStunned(time));
}

Routine EnemyController::StayStunned(float time) {
  RunState(GetStunEnemyState());
  ShowStunMarker(true);
  co_await Seconds(time);
  FinishStun();
}

void EnemyController::FinishStun() {
  ShowStunMarker(false);
  RunState(GetMoveEnemyState());
}

void EnemyController::ShowStunMarker(bool shown) {
  if (stunSkeleton) stunSkeleton->SetActive(shown);
}

void EnemyController::KnockBack(float knbDistance) {
  const auto unlessStunned = [this](const IEnemyState& state) {
    // Asked again when the tween ends, since a stun may begin or end in that half second. A
    // stunned enemy still slides, but keeps its stun state.
    if (!IsInState(EnemyStateID::Stun)) RunState(state);
  };
  unlessStunned(GetIdleEnemyState());
  // From x 3 a distance of 1 lands at 4, or at 2 on the mirrored side.
  const Vec3 landing{Position().x + (playerID == kMirroredSide ? -knbDistance : knbDistance), Position().y, 0};
  Tween::Position(this, landing, kKnockBackSeconds, {.onEnd = [=] { unlessStunned(GetMoveEnemyState()); }});
}

void EnemyController::Die() {
  // Clears the answer of the last range test, so an attack event that still comes does not strike.
  isCanAttack = false;
  enemyData.isLive = false;
  SpawnDieFx();
  Audio().PlaySfx(dieSfx);
  if (isSpecialEnemy) SpawnRewardDrop();
  // Comes before the enemy itself goes to the pool, so that its next spawn does not wear these
  // effects.
  DespawnAttachedFx();
  EnterDieState();

  GamePlayController& battle = *GamePlayController::Instance();
  battle.ReduceLeafFallTime();
  battle.RemoveEnemyFromEnemiesList(this);
  Pools().Despawn(this);
}

void EnemyController::SpawnDieFx() { Pools().Spawn(dieFx, Position() + kDieFxOffset); }

void EnemyController::DespawnAttachedFx() {
  const std::vector<Ref<FxController>> effects = GetNode().GetAllInChildren<FxController>();
  for (const Ref<FxController>& effect : std::views::reverse(effects)) Pools().Despawn(effect);
}

void EnemyController::SpawnRewardDrop() {
  if (!Levels().IsSpecialMonsterLevel()) return;
  const std::string type = SpecialMonsterDrop(Levels().startPveData->specialMonsterRewards.front(), enemyData);
  // An empty type means that this enemy drops nothing.
  if (!type.empty()) InitDrop(type);
}

void EnemyController::InitDrop(const std::string& type) {
  Pools().Spawn(rewardDrop, Position() + kDropOffset)->Get<RewardDropIngameController>()->InitData(type);
}

}  // namespace qm
