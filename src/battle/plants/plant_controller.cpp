// A plant's set-up, its states, its attack and its mana. plant_controller_health.cpp has what is done to it.
#include "battle/plants/plant_controller.h"

#include "battle/enemies/enemy_controller.h"
#include "battle/game_play_controller.h"
#include "battle/pets/pet_controller.h"
#include "battle/plants/character_bullet.h"
#include "battle/plants/plant_rules.h"
#include "battle/plants/plant_view.h"
#include "core/message_manager.h"
#include "core/smart_pool.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr int kHiddenMs = 1000;
constexpr int kArrivalMs = 550;
constexpr int kManaTrackingMs = 500;
constexpr float kManaRegenSeconds = 1;

}  // namespace

QM_COMPONENT(PlantController);

void PlantController::Describe(Schema<PlantController>& schema) {
  schema.Field("code", &PlantController::code)
      .Field("plantData", &PlantController::plantData)
      .Field("characterBullet", &PlantController::characterBullet)
      .Field("shotPosition", &PlantController::shotPosition)
      .Field("atkEventName", &PlantController::atkEventName)
      .AfterRead(&PlantController::AfterRead);
}

void PlantController::AfterRead() {
  view = Get<PlantView>();
  collider = Get<Collider>();
  // Both are used without a null check from here on, so a node that lacks one is refused as it is
  // read.
  if (!view || !collider) throw std::invalid_argument("a plant needs a PlantView and a Collider on its node");
  NoteStartingStats();  // A plant that its scene gives a record is never set up.
}

// Keeps the numbers the plant starts with. The timed increases of health and defence are worked
// out from these and not from the current numbers, so they add up without compounding: two
// increases of 10 percent on 1000 health give 100 each.
void PlantController::NoteStartingStats() {
  PlantStats& stats = Stats();
  stats.startHp = stats.CurrentHP();
  stats.startMaximumHp = stats.maxiumHP;
  stats.startDefence = stats.defense;
  plantData->SetMaxMana(stats.mana);
}

void PlantController::SetupData(std::shared_ptr<PlantData> data, int /*playerID*/, bool /*isRightDirection*/) {
  SetActive(false);
  // The record must be in place before the calls below, which read it. It is shared, so what
  // happens to the plant in battle shows to its other holders too.
  plantData = std::move(data);
  NoteStartingStats();
  UpdateHp();
  plantData->isLive = true;
  collider->SetEnabled(true);
  view->Bar().Hide();
  petController = GetNode().GetInChildren<PetController>();
  if (petController) petController->InitData(plantData->pet, true);
  Arrive();
}

Task<> PlantController::Arrive() {
  co_await Delay(kHiddenMs);
  SetActive(true);
  view->ShowArrival(plantData->rarity, plantData->star);
  co_await Delay(kArrivalMs);
  // The plant may have died during its arrival. It then gets no state and no mana loop here;
  // OnUseRevival supplies both.
  if (!IsLive()) co_return;
  InitState();
  StartManaRegen();
}

// Both pointers are set alike, so the first Update sees no change of state.
void PlantController::InitState() { currentState = preState = &idleState; }

void PlantController::OnStart() {
  view->Figure().onEvent.Connect(this, &PlantController::OnEvent);
  view->Figure().onComplete.Connect(this, &PlantController::OnCompleteAnimation);
}

void PlantController::Update() {
  // Without a state the plant has not arrived yet. A dead one neither looks for a target nor runs
  // its state.
  if (!currentState || !IsLive()) return;
  UpdateTarget();
  // Compares the state of the last frame with the present one and stores the present one in the
  // same step. After a change the flag is cleared, so the new state can start its animation
  // without waiting for the old one to complete.
  if (std::exchange(preState, currentState) != currentState) isPlayingAnim = false;
  Run(*currentState);
}

// The buff loses its fraction: 10 percent on an attack of 15 is 1.5, which adds 1 and gives 16.
int PlantController::GetDamage() const { return Stats().atkDamage + static_cast<int>(effects.buffAtk.value); }

float PlantController::GetAttackSpeed() const { return Stats().atkSpeed + effects.buffAS.value; }

// Both effects are stored as points, not percentages. A defence of 200 with 60 taken off and 20
// added gives 160.
float PlantController::GetDefense() const { return Stats().defense - effects.debuffDef.value + effects.buffDef.value; }

float PlantController::GetTeamHealingStats() const { return HealingStat(&BaseActiveSkillData::teamHealing); }

float PlantController::GetSingleHealingStats() const { return HealingStat(&BaseActiveSkillData::singleHealing); }

float PlantController::HealingStat(float BaseActiveSkillData::* stat) const {
  const BaseActiveSkillData* skill = plantData->skill.active.get();
  // A plant without an active skill heals nothing, and an effect cannot push the sum below 0.
  return skill ? std::max(skill->*stat + effects.debuffHealing.value, 0.f) : 0;
}

void PlantController::SetLifeStealValue(float stealRate, float stealPercent) {
  Stats().lifestealRate = stealRate;
  Stats().lifestealPercent = stealPercent;
}

void PlantController::SetCriticalValue(float criticalRate, float criticalDmg) {
  Stats().criticalRate = criticalRate;
  Stats().criticalDmg = criticalDmg;
}

void PlantController::AddRegenManaAmount(float manaPercent) {
  // Turns a percentage of the maximum mana into points for each tick of the loop: 5 percent of 200
  // adds 10. Calls add up, as the rate is raised and not replaced.
  Stats().manaRegen += static_cast<float>(plantData->MaxMana()) * manaPercent / 100;
}

void PlantController::UpdateTarget() { target = GamePlayController::Instance()->GetEnemyNearestToPlant(Position()); }

Ref<EnemyController> PlantController::GetTargetEnemy() const { return target.Lock(); }

bool PlantController::CanAttack() const { return target && target->IsLive(); }

void PlantController::ShootBullet() {
  if (target) FireFrom(*shotPosition, DrawCriticalDamage(Stats(), GetDamage()));
}

void PlantController::FireFrom(const Node& muzzle, int criticalDmg) {
  // The callbacks run when the bullet hits, after this call has returned, so they hold a Ref to
  // the plant and not a bare pointer.
  const Ref<PlantController> shooter = this;
  const Ref<CharacterBullet> bullet = Pools().Spawn(characterBullet, muzzle.Position())->Get<CharacterBullet>();
  // Damage, speed and the two draws are settled at launch. A buff that ends while the bullet flies
  // no longer changes the hit.
  bullet->Setupdata(*target, {.playerId = playerID,
                              .damage = GetDamage(),
                              .speed = BulletSpeed(GetAttackSpeed()),
                              .ignoreDef = DrawIgnoreDefence(*plantData),
                              .criticalDmg = criticalDmg,
                              .lifeStealCallback = [shooter](int dealt) { shooter->BloodSucking(dealt); },
                              .dmgTrackingCallback = [shooter](int dealt) { shooter->DamageTracking(dealt); }});
  view->ShowShot();
}

void PlantController::PlayAnimation(std::string_view animationName, bool isLoop, float speed) {
  if (!std::exchange(isPlayingAnim, true)) view->Figure().Play(animationName, {.loop = isLoop, .speed = speed});
}

void PlantController::PlayIdleAnimation() { PlayAnimation(idleAnimName, true, 1); }

void PlantController::PlayAttackAnimation() { PlayAnimation(atkAnimName, true, GetAttackSpeed()); }

// At speed 0 the figure holds its pose, which makes the plant look frozen.
void PlantController::PlayStunAnimation() { PlayAnimation(idleAnimName, false, 0); }

void PlantController::OnEvent(const std::string& eventName) {
  if (eventName != atkEventName) return;
  // The flag is taken down as it is read, so one event serves the skill and the next one fires an
  // ordinary shot again.
  if (!std::exchange(isUseSkill, false)) return Attack();
  // The action is moved out before it runs. If it calls UseSkill itself, the new action is kept
  // and not wiped afterwards.
  if (const Action cast = std::exchange(useSkillAction, {})) cast();
  if (CanAttack()) return Run(attackState);
  Run(idleState);
}

void PlantController::OnCompleteAnimation(const std::string& /*animationName*/) { isPlayingAnim = false; }

void PlantController::UseSkill(Action action) {
  // One action can wait at a time: a second use before the event takes the place of the first.
  isUseSkill = true;
  useSkillAction = std::move(action);
  // Lets the skill's animation break into the one that is playing; otherwise PlayAnimation would
  // ignore it.
  isPlayingAnim = false;
  Run(skillUsageState);
}

void PlantController::ShowPreSkillFx() const { view->ShowPreSkill(); }

void PlantController::RegenMana(float manaAmount) {
  plantData->RegenMana(manaAmount);
  Bus().SendMessage(ObserverMessageType::OnUpdateMana);
}

void PlantController::RegenPercentMana(float percent) {
  plantData->RegenPercentMana(percent);
  Bus().SendMessage(ObserverMessageType::OnUpdateMana);
}

void PlantController::StartManaRegen() {
  // Ends an earlier loop first, so that two never add mana side by side.
  manaRegen.Stop();
  // No loop starts at a rate of 0, and raising the rate later does not start one. A running loop
  // does pick up a new rate, because it reads it on each turn.
  if (Stats().manaRegen > 0) manaRegen = StartRoutine(RegenerateMana());
}

Routine PlantController::RegenerateMana() {
  while (true) {
    // The first portion comes at once, and the wait follows it.
    RegenMana(Stats().manaRegen);
    co_await Seconds(kManaRegenSeconds);
  }
}

void PlantController::ConsumeMana(int manaAmount) {
  plantData->ConsumeMana(static_cast<float>(manaAmount));
  TrackMana();
}

Task<> PlantController::TrackMana() {
  co_await Delay(kManaTrackingMs);
  // The use is counted if mana stands exactly at its maximum once the delay is over.
  if (plantData->CurrentMana() == static_cast<float>(plantData->MaxMana())) ++plantData->consumeManaNum;
}

}  // namespace qm
