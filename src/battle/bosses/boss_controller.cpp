/*
 * Carries a boss through hits, casts and death. PreSkill sets isUseSkill and enters the announcing
 * state; when that animation completes, OnCompleteAnimation moves on to the skill state, and the
 * attack event of the cast arrives in OnEvent. There isUseSkill tells a cast from an ordinary
 * shot, and isCanceledSkill decides whether the cast takes effect. EndCast then resets the flag
 * and the armed skill. Hits come in through TakeDamage, which ends either in the Die state or in
 * OnWounded, where subclasses react.
 */
#include "battle/bosses/boss_controller.h"

#include "battle/game_play_controller.h"
#include "battle/plants/plant_controller.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "engine/contacts/collider.h"
#include "engine/serial/schema.h"

namespace qm {
namespace {

constexpr Vec3 kDamageNumberOffset{0.5f, 6, 0};
constexpr double kSecondsBetweenSteps = 1;
constexpr int kFallMs = 1300;
constexpr float kLingerSeconds = 1.3f;

}  // namespace

void BossController::Describe(Schema<BossController>& schema) {
  using Self = BossController;
  schema.Base<EnemyController>();
  schema.Field("skillDmg", &Self::skillDmg).Field("skillCC", &Self::skillCC).Field("skillBuff", &Self::skillBuff);
  schema.Field("bullet", &Self::bullet).Field("moveSfx", &Self::moveSfx);
  schema.Field("bossAtkAnimName", &Self::bossAtkAnimName);
}

void BossController::SetupData(const EnemyData& data) {
  // A pooled copy may have died stunned, or in the middle of a cast.
  isUseSkill = isCanceledSkill = false;
  // Fall switches the collider off, so a copy reused after a death needs it back.
  Get<Collider>()->SetEnabled(true);
  EnemyController::SetupData(data);
}

void BossController::SetupSkillData(const BossSkillData& data) {
  for (const Ref<BossSkillController>& skill : {skillDmg, skillCC, skillBuff}) {
    if (skill) skill->SetupData(data, this);
  }
}

void BossController::TakeDamage(int damage, HitFlags flags, const DamageCallback& callback,
                                const DamageCallback& dmgTrackingCallback) {
  // From here on `damage` is what AbsorbHit returned; the number on screen and the tracking
  // callback get that, not the incoming value.
  damage = AbsorbHit(damage, flags, callback);
  ShowDamageNumber(damage, flags, kDamageNumberOffset);
  // Comes before the death check, so that the fatal hit is shown as well.
  ShowHealth();
  // A weak hit can heal, but it does not bring back one that is dying.
  if (enemyData.stats.currentHP <= 0 || IsInState(EnemyStateID::Die)) return EnterDieState();
  OnWounded();
  if (dmgTrackingCallback) dmgTrackingCallback(damage);
}

void BossController::ShowHealth() { Bus().SendMessage(ObserverMessageType::Change_Boss_Health, {enemyData.stats}); }

void BossController::Stun(float time) {
  isCanceledSkill = true;
  EnemyController::Stun(time);
}

void BossController::FinishStun() {
  EnemyController::FinishStun();
  isCanceledSkill = false;
}

void BossController::Move() {
  // Read before the base moves, so the step sound depends on the target as it was when the move
  // began.
  const bool steps = target && target->IsLive();
  EnemyController::Move();
  if (steps) PlayMoveSfx();
}

void BossController::PlayMoveSfx() {
  if (Time::Since(moveSfxTimeStamp) <= kSecondsBetweenSteps) return;
  moveSfxTimeStamp = Time::Now();
  Audio().PlaySfx(moveSfx);
}

void BossController::PreSkill(Action /*preSkillAction*/) {
  isUseSkill = true;
  RunState(GetPreSkillEnemyState());
}

void BossController::UseSkill(const Ref<PlantController>& plant, Action /*useSkillAction*/) {
  currentSkill->InvokeSkill(plant);
}

void BossController::PlayPreSkillAnimation() {
  if (currentSkill) PlayAnimation(currentSkill->GetPreSkillAnimName(), /*isLoop=*/false, 1);
}

void BossController::PlaySkillAnimation() {
  if (currentSkill) PlayAnimation(currentSkill->GetSkillAnimName(), /*isLoop=*/false, 1);
}

void BossController::OnEvent(const std::string& event) {
  if (event != atkEventName || IsInState(EnemyStateID::Die)) return;
  if (!isUseSkill) return Attack();
  if (!isCanceledSkill) Cast();
  // Runs for a lost cast too. Otherwise isUseSkill would stay set, and the next attack event would
  // count as a cast again instead of a shot.
  EndCast();
}

void BossController::EndCast() {
  AttackOrIdle();
  isUseSkill = false;
  // With nothing armed, the end of the cast's animation matches neither name in
  // OnCompleteAnimation and reaches the idle check there, which resumes the fight.
  currentSkill = nullptr;
}

void BossController::OnCompleteAnimation(const std::string& animation) {
  EnemyController::OnCompleteAnimation(animation);
  if (currentSkill && animation == currentSkill->GetPreSkillAnimName()) return RunState(GetSkillEnemyState());
  if (currentSkill && animation == currentSkill->GetSkillAnimName()) OnSkillAnimationEnd();
  // The idle pose stands still, so what completes in that state is the rest of a cast.
  if (IsInState(EnemyStateID::Idle)) AttackOrMove();
}

void BossController::AttackOrIdle() {
  if (CanAttack()) return RunState(GetAttackEnemyState());
  EaseIntoState(GetIdleEnemyState());
}

void BossController::AttackOrMove() { RunState(CanAttack() ? GetAttackEnemyState() : GetMoveEnemyState()); }

void BossController::Fall() {
  enemyData.isLive = false;
  SpawnDieFx();
  DespawnAttachedFx();
  Audio().PlaySfx(dieSfx);
  Get<Collider>()->SetEnabled(false);
  GamePlayController::Instance()->RemoveEnemyFromEnemiesList(this);
}

void BossController::Die() {
  Fall();
  enemyAnimation->PlayAnimation(dieAnimName, /*isLoop=*/false);
  FadeAway();
}

// Die does not wait for this. The boss stays for 1300 ms and then for the 1.3 s given to Despawn,
// about 2.6 s in all.
Task<> BossController::FadeAway() {
  co_await Delay(kFallMs);
  Pools().Despawn(this, kLingerSeconds);
}

}  // namespace qm
