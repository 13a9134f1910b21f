// An enemy's set-up, states, walk and attack. What is done to it is in enemy_controller_damage.cpp.

#include "battle/enemies/enemy_controller.h"

#include "battle/combat/health_bar.h"
#include "battle/enemies/enemy_bullet.h"
#include "battle/game_play_controller.h"
#include "battle/plants/plant_controller.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "ui/custom_material_override.h"

namespace qm {
namespace {

/// Lanes from this depth back are the upper half of the field.
constexpr float kUpperDepth = -0.3f;
// Added to the horizontal reach by each call of `FindPlantFarAway`.
constexpr float kFarAwayReach = 2;

}  // namespace

QM_COMPONENT(EnemyController);

void EnemyController::Describe(Schema<EnemyController>& schema) {
  using Self = EnemyController;
  schema.Field("id", &Self::id).Field("playerID", &Self::playerID).Field("isMiniBoss", &Self::isMiniBoss);
  schema.Field("enemyData", &Self::enemyData).Field("isUpperEnemy", &Self::isUpperEnemy);
  schema.Field("enemyAnimation", &Self::enemyAnimation);
  schema.Field("stunSkeleton", &Self::stunSkeleton).Field("healthBar", &Self::healthBar);
  schema.Field("bulletPos", &Self::bulletPos).Field("dieFx", &Self::dieFx).Field("rewardDrop", &Self::rewardDrop);
  schema.Field("damageText", &Self::damageText).Field("criticalDmgTxt", &Self::criticalDmgTxt);
  schema.Field("atkEventName", &Self::atkEventName);
  schema.Field("runAnimName", &Self::runAnimName).Field("atkAnimName", &Self::atkAnimName);
  schema.Field("idleAnimName", &Self::idleAnimName).Field("dieAnimName", &Self::dieAnimName);
  schema.Field("atkSfx", &Self::atkSfx).Field("dieSfx", &Self::dieSfx);
}

void EnemyController::OnEnable() {
  Bus().AddSubcriber(ObserverMessageType::Change_Plant_Position, this);
  Skeleton& skeleton = *enemyAnimation->SkeletonAnimation();
  skeleton.onEvent.Connect(this, &EnemyController::OnEvent);
  skeleton.onComplete.Connect(this, &EnemyController::OnCompleteAnimation);
  target = nullptr;
  // Keeps an attack event from landing before `CanAttack` has found a plant within reach.
  isCanAttack = false;
}

void EnemyController::OnDisable() {
  Bus().RemoveSubcriber(ObserverMessageType::Change_Plant_Position, this);
  Skeleton& skeleton = *enemyAnimation->SkeletonAnimation();
  skeleton.onEvent.Disconnect(this);
  skeleton.onComplete.Disconnect(this);
  if (const auto looks = skeleton.Get<CustomMaterialOverride>()) looks->OverrideMaterial({});
}

void EnemyController::InitData() {
  const std::shared_ptr<EnemyData> data = Levels().GetEnemyData(id);
  if (!data) return Log::Warning("The monster table lacks {}", id);
  SetupData(*data);
}

// Resets what an earlier life in the pool may have left. The enemy must already stand in its lane,
// because its depth decides `isUpperEnemy`: -0.1 is upper, -0.5 is not.
void EnemyController::SetupData(const EnemyData& data) {
  isCanAttack = false;
  target = nullptr;
  // Goes straight to the player, because `isPlayingAnim` may still be set here and would make
  // `PlayAnimation` ignore the request.
  enemyAnimation->PlayAnimation(RunAnimName(), /*isLoop=*/true, 1);
  // A copy of its own, so scaling the stats later leaves the caller's record alone.
  enemyData = data;
  enemyData.isLive = true;

  if (healthBar) healthBar->Hide();
  ShowStunMarker(false);
  slowTime = slowValue = 0;
  slowRoutine.Stop();
  isSpecialEnemy = isFindPlantFarAway = false;
  isUpperEnemy = Position().z >= kUpperDepth;
  rangeBonus = kReach;
  InitState();
}

void EnemyController::InitState() {
  hasDied = isPlayingAnim = false;
  // Takes the first step of the move state now. Its result fills both fields, so the next update
  // sees no change of state.
  currentState = preState = &GetMoveEnemyState().HandleState(*this);
}

void EnemyController::BuffStats(float value) {
  enemyData.stats.ScaleStats(value);
  UpdateHp();
}

void EnemyController::ScaleStatsByLevelConfig() { BuffStats(Levels().startPveData->MonsterPowerLevelRate()); }
void EnemyController::ScaleStatsForSpecialMonster() { BuffStats(Config().specialMonsterScaleRate); }

void EnemyController::SetOverridesMaterial(int index) {
  enemyAnimation->SkeletonAnimation()->Get<CustomMaterialOverride>()->CustomMaterialOverrides(index);
}

void EnemyController::Update() {
  if (!currentState || hasDied) return;
  // Set before the step, so the `Die` state gets one step from here and later frames stop at the
  // check above.
  hasDied = IsInState(EnemyStateID::Die);
  HandleState(*currentState);
}

// Steps the state now, whereas `EnterState` leaves the first step to the next update. Neither can
// lead out of `Die`.
void EnemyController::RunState(const IEnemyState& state) {
  if (!IsInState(EnemyStateID::Die)) HandleState(state);
}

void EnemyController::EnterState(const IEnemyState& state) {
  if (!IsInState(EnemyStateID::Die)) currentState = &state;
}

void EnemyController::EaseIntoState(const IEnemyState& state) {
  EnterState(state);
  // With both fields equal, `HandleState` sees no change and leaves `isPlayingAnim` set, so the
  // clip under way plays out before the new state's clip starts.
  preState = currentState;
}

void EnemyController::HandleState(const IEnemyState& state) {
  // A new state frees the flag, so its own clip can cut off the old one.
  if (std::exchange(preState, &state) != &state) isPlayingAnim = false;
  currentState = &state;
  const IEnemyState& next = state.HandleState(*this);
  // The step may itself have changed the state, as `Move` does when no plant is left.
  if (currentState == &state) currentState = &next;
}

void EnemyController::PlayAnimation(std::string_view animationName, bool isLoop, float speed) {
  // States can ask for their clip every frame: the first request starts it, and the rest are
  // ignored until the clip completes or the state changes. A new speed therefore waits for the
  // next start.
  if (!std::exchange(isPlayingAnim, true)) enemyAnimation->PlayAnimation(animationName, isLoop, speed);
}

void EnemyController::PlayRunAnimation() { PlayAnimation(RunAnimName(), true, Pace()); }
void EnemyController::PlayAttackAnimation() { PlayAnimation(AtkAnimName(), true, enemyData.stats.atkSpeed); }
// Standing still is the run clip at speed 0. It doesn't reach its end, so a change of state has to
// free the flag.
void EnemyController::PlayIdleAnimation() { PlayAnimation(RunAnimName(), true, 0); }
void EnemyController::PlayStunAnim() { PlayIdleAnimation(); }

void EnemyController::OnCompleteAnimation(const std::string& /*animation*/) { isPlayingAnim = false; }

void EnemyController::OnEvent(const std::string& event) {
  // The blow falls at the event inside the clip, and counts if the last range check allowed it.
  if (event == atkEventName && isCanAttack) Attack();
}

void EnemyController::Handle(const Message& message) {
  // Once plants have moved, another may be the nearest.
  if (message.type == ObserverMessageType::Change_Plant_Position && IsLive()) UpdateTarget();
}

void EnemyController::UpdateTarget() {
  target = GamePlayController::Instance()->GetNearestPlant(Position(), isUpperEnemy);
}

void EnemyController::FindPlantFarAway() {
  isFindPlantFarAway = true;
  // Calls add up until `SetupData` resets the bonus.
  rangeBonus += kFarAwayReach;
  UpdateTarget();
}

// Without a live target it picks one and says no, even if that plant is within reach; the next
// call measures the distance.
bool EnemyController::CanAttack() {
  if (!target || !target->IsLive()) {
    UpdateTarget();
    return false;
  }
  const Vec3 gap = glm::abs(Position() - target->Position());
  const float range = enemyData.stats.atkRange;
  // The axes are tested apart, and the bonus widens only the horizontal one. With a range of 1 and
  // one call of `FindPlantFarAway`, `gap.x` may be up to 3 + `kReach`, but `gap.y` only 1 +
  // `kReach`.
  isCanAttack = gap.x <= range + rangeBonus && gap.y <= range + kReach;
  return isCanAttack;
}

void EnemyController::Move() {
  if (!target) return RunState(GetIdleEnemyState());
  // Spends this frame on choosing another plant; walking goes on with the next step.
  if (!target->IsLive()) return UpdateTarget();
  GetNode().SetPosition(
      MoveTowards(Position(), target->Position(), Time::Delta() * Pace() * enemyData.stats.moveSpeed));
}

void EnemyController::Attack() {
  if (!target) return;
  target->TakeDamage(static_cast<int>(enemyData.stats.atkDmg));
  Audio().PlaySfx(atkSfx);
}

// The template must carry an `EnemyBullet`. Damage and speed are fixed at launch, so later changes
// to the stats don't reach a shot in flight. Both lose their fraction: an `atkSpeed` of 1.5 with a
// factor of 5 gives 7.
void EnemyController::Fire(const Template& shot, const Node& from, float speedFactor, float scale) {
  if (!target) return;
  const Ref<Node> copy = Pools().Spawn(shot, from.Position());
  copy->SetScale(scale);
  const EnemyStats& stats = enemyData.stats;
  copy->Get<EnemyBullet>()->Setupdata(target, static_cast<int>(stats.atkDmg),
                                      static_cast<int>(stats.atkSpeed * speedFactor));
  Audio().PlaySfx(atkSfx);
}

}  // namespace qm
