/*
 * Runs one pooled zombie from its release at a slot to its return to the pool. InitData binds the
 * slot and enters the move state; Update then lets the current state choose the next one, and the
 * states act through Move, CanAttack and the Play methods. The attack animation's event, not a
 * timer, lands the blow, which either sets off the slot's trap or starts the fight. Blade, trap
 * and timer each leave their name in deadType, and Die reads it to decide what the slot shows and
 * what the server is told.
 */
#include "farm/zombies/farm_enemy_controller.h"

#include <fmt/format.h>

#include "battle/enemies/enemy_animation_controller.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "farm/farming_manager.h"
#include "farm/slots/farming_slot_controller.h"
#include "network/api_controller.h"
#include "network/subdirectory.h"

namespace qm {
namespace {

constexpr Vec2 kHealthFill{1.59f, 0.23f};
constexpr float kReach = 0.5f;
constexpr Vec3 kThrow{-10, 10, 0};
constexpr float kThrowSeconds = 1;
constexpr float kSpinDegrees = 720;
constexpr float kSpinDelay = 0.2f;
constexpr Vec3 kDieFxRise{0, 1, 0};

constexpr std::string_view kByBlade = "blade";
constexpr std::string_view kByTrap = "byTrap";
constexpr std::string_view kSelfDestruct = "self_destruct";

/// Tells the server; the slot catches up with its answer at the next reload.
Task<> ReportKill(int slotId, bool isKilledByTrap) {
  // The doubled braces print as single ones, and the flag prints as true or false: slot 3 killed
  // by its trap sends slotIndex 3 and byTrap true.
  co_await Api().PostDataToServer(Subdirectory::FarmKillZombie,
                                  fmt::format(R"({{"slotIndex":{},"byTrap":{}}})", slotId, isKilledByTrap));
}

}  // namespace

QM_COMPONENT(FarmEnemyController);

void FarmEnemyController::Describe(Schema<FarmEnemyController>& schema) {
  using Self = FarmEnemyController;
  schema.Field("atkEventName", &Self::atkEventName).Field("enemyData", &Self::enemyData);
  schema.Field("enemyAnimation", &Self::enemyAnimation).Field("hpSprite", &Self::hpSprite);
  schema.Field("hpBgSprite", &Self::hpBgSprite).Field("hpGroup", &Self::hpGroup).Field("dieFx", &Self::dieFx);
  schema.Field("attackSfx", &Self::attackSfx);
}

void FarmEnemyController::OnEnable() {
  Skeleton& skeleton = *enemyAnimation->SkeletonAnimation();
  skeleton.onEvent.Connect(this, &FarmEnemyController::OnEvent);
  skeleton.onComplete.Connect(this, &FarmEnemyController::OnCompleteAnimation);
  // With no slot the zombie counts as ended, so damage is ignored until InitData binds one.
  farmingSlot = nullptr;
}

void FarmEnemyController::OnDisable() {
  Skeleton& skeleton = *enemyAnimation->SkeletonAnimation();
  // Paired with OnEnable, which connects again each time the pooled copy is enabled; otherwise
  // handlers would pile up.
  skeleton.onEvent.Disconnect(this);
  skeleton.onComplete.Disconnect(this);
  farmingSlot = nullptr;
}

// A life
// ------------------------------------------------------------------------------------------------------------------

void FarmEnemyController::InitData(Ref<FarmingSlotController> slot) {
  isFighting = false;
  canAttack = false;
  farmingSlot = std::move(slot);
  enemyData.isLive = true;
  enemyData.stats.currentHP = kStartHealth;
  hpGroup->SetActive(false);
  hpBgSprite->SetActive(true);
  // A throw by the trap leaves the node turned and the bar's background hidden, so both are
  // restored for the new life.
  GetNode().SetRotation(0);
  isPlayingAnim = false;
  PlayAnimation(runAnimName + suffixes, true, 1);
  RedrawHealth();
  SetAnimationSuffixes(farmingSlot->SlotID());
  SetLayer(farmingSlot->LayerNum());

  currentState = &IEnemy::GetMoveEnemyState().HandleState(*this);
  preState = currentState;
  deadType.clear();
}

// The zombies of slots 0, 1, 3 and 4 come from the left and face right.
void FarmEnemyController::SetAnimationSuffixes(int slotId) {
  constexpr int kFromTheRight = 2;
  constexpr int kLastFromTheLeft = 4;
  // Slot 1 gives runR, while slot 2 and ids outside 0 to 4 give plain run.
  suffixes = slotId >= 0 && slotId <= kLastFromTheLeft && slotId != kFromTheRight ? "R" : "";
}

// Just behind the slot's plant.
void FarmEnemyController::SetLayer(int layerNum) {
  // Layer 5 gives 4; layers 2 and below give 1, the lowest used.
  const int layer = layerNum > 1 ? layerNum - 1 : 1;
  hpSprite->SetSortOrder(layer);
  hpBgSprite->SetSortOrder(layer);
  enemyAnimation->SkeletonAnimation()->SetSortOrder(layer);
}

void FarmEnemyController::Update() {
  if (!currentState) return;
  if (currentState->GetStateID() != preState->GetStateID()) {
    // A new state's animation would be dropped while the old one holds the flag, so the flag is
    // cleared before HandleState runs.
    isPlayingAnim = false;
    preState = currentState;
  }
  currentState = &currentState->HandleState(*this);
}

bool FarmEnemyController::CanAttack() {
  if (!farmingSlot) return canAttack = false;
  const Vec3 fight = farmingSlot->GetFightingPosition();
  const Vec3 here = Position();
  // The result is kept because OnEvent reads it when the animation strikes. The x limit is
  // inclusive and the y limit is not: 0.5 away passes in x and fails in y.
  canAttack = std::abs(here.x - fight.x) <= kReach && std::abs(here.y - fight.y) < kReach;
  return canAttack;
}

void FarmEnemyController::Move() {
  if (!farmingSlot) return;
  const Vec3 fight = farmingSlot->GetFightingPosition();
  const Vec3 way = fight - Position();
  const float step = enemyData.stats.moveSpeed * Time::Delta();
  const float distance = glm::length(way);
  // At speed 2 and a frame of 0.05 s the step is 0.1: from 0.08 away the zombie lands exactly on
  // the spot instead of passing it. A distance of zero also takes this branch, which avoids
  // dividing by it.
  GetNode().SetPosition(distance <= step ? fight : Position() + way / distance * step);
}

// Animations
// -------------------------------------------------------------------------------------------------------------

void FarmEnemyController::PlayAnimation(std::string_view animationName, bool isLoop, float speed) {
  // Requests are dropped while an animation holds the flag, so a state may ask in every frame
  // without restarting it. The flag falls when the animation completes or the state changes.
  if (std::exchange(isPlayingAnim, true)) return;
  enemyAnimation->PlayAnimation(animationName, isLoop, speed);
}

void FarmEnemyController::PlayRunAnimation() { PlayAnimation(runAnimName + suffixes, true, 1); }
void FarmEnemyController::PlayAttackAnimation() {
  PlayAnimation(atkAnimName + suffixes, true, enemyData.stats.atkSpeed);
}
// A frozen stride.
void FarmEnemyController::PlayStunAnim() { PlayAnimation(runAnimName + suffixes, true, 0); }
void FarmEnemyController::PlayIdleAnimation() { PlayAnimation(runAnimName + suffixes, true, 0); }

// The fight
// ------------------------------------------------------------------------------------------------------------------

void FarmEnemyController::OnEvent(const std::string& eventName) {
  if (!canAttack) return;
  // Only the first blow of a life reaches the slot; later ones just sound.
  if (eventName == atkEventName && !isFighting) {
    isFighting = true;
    CheckFarmSlot();
  }
  Audio().PlaySfx(attackSfx);
}

void FarmEnemyController::CheckFarmSlot() {
  if (!farmingSlot) return;
  if (farmingSlot->CanActiveTrap()) return KnockBack();
  farmingSlot->StartFighting();
}

void FarmEnemyController::KnockBack() {
  if (currentState && currentState->GetStateID() != EnemyStateID::Stun) {
    currentState = &IEnemy::GetIdleEnemyState().HandleState(*this);
  }
  hpBgSprite->SetActive(false);
  // The spin starts 0.2 s late and is cut short when the throw ends, since End leads to Die, which
  // stops it.
  knockBack = Tween::Position(this, Position() + kThrow, kThrowSeconds, {.onEnd = [this] { End(kByTrap); }});
  spin = Tween::Rotation(this, kSpinDegrees, kThrowSeconds, {.delay = kSpinDelay});
}

void FarmEnemyController::TakeDamage(int damage, HitFlags, const DamageCallback&, const DamageCallback&) {
  if (HasEnded()) return;
  hpGroup->SetActive(true);
  enemyData.stats.currentHP = std::max(0.f, enemyData.stats.currentHP - static_cast<float>(damage));
  RedrawHealth();
  if (enemyData.stats.currentHP > 0) return;
  // Set before Die runs, so that End turns away a timer or throw finishing in between and the
  // blade keeps the kill. From 5 health, at 1 damage a cut, this is the fifth cut.
  deadType = kByBlade;
  currentState = &IEnemy::GetDieEnemyState();
}

void FarmEnemyController::RedrawHealth() const {
  const float maximum = std::max(1.f, enemyData.stats.maximumHP);
  // Health 2 of 5 draws 1.59 * 0.4 = 0.636 wide. The maximum is taken as at least 1, so the
  // division is never by zero.
  hpSprite->SetSize({kHealthFill.x * enemyData.stats.currentHP / maximum, kHealthFill.y});
}

void FarmEnemyController::SetDestructCorountine(float seconds) {
  selfDestruct.Stop();
  selfDestruct = StartRoutine(SelfDestruct(seconds));
}

Routine FarmEnemyController::SelfDestruct(float seconds) {
  co_await Seconds(seconds);
  End(kSelfDestruct);
}

// The end
// --------------------------------------------------------------------------------------------------------------------

void FarmEnemyController::End(std::string_view how) {
  if (HasEnded()) return;
  deadType = how;
  Die();
}

// Whichever end comes first cancels the others: the throw, the timer, and a blow that is still due.
void FarmEnemyController::Die() {
  // Tests the slot and not HasEnded, because deadType is already set by now. Taking the slot out
  // of the field makes a second call return here.
  if (!farmingSlot) return;
  const Ref<FarmingSlotController> slot = std::exchange(farmingSlot, nullptr);
  isFighting = false;
  canAttack = false;
  enemyData.isLive = false;
  selfDestruct.Stop();
  knockBack.Stop();
  spin.Stop();

  slot->StopFighting();
  if (deadType == kSelfDestruct) {
    slot->ShowAttackedZombieFx();
  } else {
    // Not awaited: the zombie leaves without waiting for the server. The arguments are passed by
    // value, so the task needs nothing from the zombie.
    ReportKill(slot->SlotID(), deadType == kByTrap);
  }
  currentState = &IEnemy::GetDieEnemyState();
  enemyAnimation->SkeletonAnimation()->onEvent.Disconnect(this);
  if (FarmingManager::Instance()) Farm().OnKilledEnemy();
  Pools().Spawn(dieFx, Position() + kDieFxRise);
  // Last, because the node goes back to the pool and may be reused for another life.
  Pools().Despawn(GetNode());
}

}  // namespace qm
