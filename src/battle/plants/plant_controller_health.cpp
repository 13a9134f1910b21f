// What is done to a plant: damage, healing, timed effects, death and revival.
#include "battle/arena_link.h"
#include "battle/combat/damage_rules.h"
#include "battle/plants/plant_controller.h"
#include "battle/plants/plant_rules.h"
#include "battle/plants/plant_view.h"
#include "core/message_manager.h"
#include "engine/contacts/collider.h"

namespace qm {
namespace {

constexpr int kHealthRegenMs = 1000;

}  // namespace

void PlantController::TakeDamage(int damage) {
  // Checked before the dodge is rolled, so a shielded plant neither dodges nor shows its bar.
  if (!IsLive() || HasShield()) return;
  if (RollPercent(Stats().evationRate)) return Dodge();
  view->Bar().Show();
  const int taken = GetTrueDmg(damage);
  LoseHealth(static_cast<float>(taken));
  view->ShowDamage(taken);
  if (Stats().CurrentHP() <= 0) {
    deadState.HandleState(*this);
    // Set directly and after HandleState, unlike in Run, so the plant ends in the dead state
    // whatever the call returned or set on its way.
    currentState = &deadState;
  }
  plantData->SetTakenDamage(damage);
}

int PlantController::GetTrueDmg(int atkDmg) const { return DamageAfterDefence(atkDmg, GetDefense()); }

void PlantController::Dodge() { view->ShowDodge(); }

void PlantController::LoseHealth(float points) {
  // A reference into the running effect, so lowering it below uses up the virtual health itself.
  float& pool = effects.virtualHP.value;
  const float absorbed = std::max(pool, 0.f);
  // Virtual health takes the hit first, and real health pays what is left. With 200 health and 50
  // virtual, a hit of 80 leaves 200 + 50 - 80 = 170 and no virtual health; a hit of 30 leaves
  // health alone and 20 virtual. Without virtual health the whole hit goes to real health.
  if (absorbed == 0 || points >= absorbed) {
    Stats().SetPercentHp(PercentOfHealth(Stats(), Stats().CurrentHP() + absorbed - points));
    UpdateHp();
  }
  if (absorbed > 0) {
    pool = std::max(pool - points, 0.f);
    UpdateVirtualHp();
  }
}

void PlantController::GainHealth(float percent) {
  Stats().SetPercentHp(Stats().PercentHp() + percent);
  UpdateHp();
}

void PlantController::UpdateHp() {
  Bus().SendMessage(ObserverMessageType::OnChangeHealPlantIngame);
  // The record keeps health as a percentage and the bar takes a share, so 75 becomes 0.75.
  view->Bar().SetShare(Stats().PercentHp() / 100);
}

void PlantController::UpdateVirtualHp() {
  Bus().SendMessage(ObserverMessageType::OnChangeVirtualHp);
  view->VirtualBar().UpdateHp(VirtualHp() / static_cast<float>(Stats().maxiumHP));
}

void PlantController::BloodSucking(int atkDmg) {
  // The hit lands some time after the shot, so the shooter may be dead by now. At full health
  // nothing is stolen and no number is shown.
  if (!RollPercent(Stats().lifestealRate) || !IsLive() || Stats().PercentHp() >= 100) return;
  // A hit can come out negative, and stealing from it must not cost the plant its life.
  const float stolen = Stats().lifestealPercent * static_cast<float>(std::max(atkDmg, 0)) / 100;
  // Stolen life is worked out in points, 10 percent of a hit of 80 being 8, but health is raised
  // by percentage, so it is converted first.
  GainHealth(PercentOfHealth(Stats(), stolen));
  view->ShowStolenLife(stolen);
}

void PlantController::OnHealingWithPercent(float percent) {
  if (!IsLive()) return;
  // A negative percentage counts as 0 and cannot hurt the plant.
  percent = std::max(percent, 0.f);
  GainHealth(percent);
  SpawnHealingFx();
  SpawnHealingText(HealthPoints(Stats(), percent));
}

void PlantController::SpawnHealingFx() const { view->ShowHealingFx(); }

void PlantController::SpawnHealingText(double value) const { view->ShowHealingText(value); }

void PlantController::SetHpRegen(float hpRegenPercent) {
  Stats().hpRegen = hpRegenPercent;
  // Each call begins a new run, which makes the earlier loop stop when it next wakes.
  RegenerateHealth();
}

// A task, because it starts while the plant is still hidden.
Task<> PlantController::RegenerateHealth() {
  // Each loop remembers the number it started with. If loop 3 is waiting when another begins, the
  // counter goes to 4, and loop 3 finds the mismatch and ends. Without this, two loops would heal
  // at once.
  const int run = ++healthRegenRun;
  while (run == healthRegenRun && Stats().hpRegen > 0) {
    // Full health, death or a stopped game clock merely skips this turn, and the loop goes on. A
    // rate of 0 or less ends it for good, until SetHpRegen or a revival starts another.
    if (Stats().PercentHp() < 100 && IsLive() && Time::Scale() > 0) {
      GainHealth(Stats().hpRegen);
      SpawnHealingText(HealthPoints(Stats(), Stats().hpRegen));
    }
    co_await Delay(kHealthRegenMs);
  }
}

void PlantController::Die() {
  plantData->isLive = false;
  collider->SetEnabled(false);
  effects.EndAll();
  StopAllRoutines();
  // The health loop is a task and not a routine, so it is ended by outdating its number.
  ++healthRegenRun;
  view->ShowDeath();
}

void PlantController::OnUseRevival() {
  view->ShowRevival();
  collider->SetEnabled(true);
  // The record has to be restored before UpdateHp, which draws the bar from it.
  plantData->OnRevival();
  UpdateHp();
  Run(idleState);
  plantData->isLive = true;
  // Death ended both regeneration loops, so they are started afresh here and below.
  RegenerateHealth();
  StartManaRegen();
}

void PlantController::OnIncreaseHpBase(float percentBaseHp, float time) {
  if (!IsLive()) return;
  const auto change = [this](int points) {
    Stats().maxiumHP += points;
    Bus().SendMessage(ObserverMessageType::OnChangeHealPlantIngame, {PlantId()});
  };
  // The percentage loses its fraction before it is applied: 12.7 percent of a starting 1000 gives
  // 120.
  const int amount = Stats().startMaximumHp * static_cast<int>(percentBaseHp) / 100;
  // The amount is worked out once and captured by both steps, so the end takes away just what the
  // start added.
  effects.increaseHpBase.Add(*this, time, [=] { change(amount); }, [=] { change(-amount); });
}

void PlantController::OnIncreaseDefense(float percent, float time) {
  if (!IsLive()) return;
  const auto change = [this](float points) { Stats().defense += points; };
  // Cut to whole points, 5.5 becoming 5, so that adding and later subtracting them leaves no
  // rounding residue in the defence.
  const float amount = std::trunc(Stats().startDefence * percent / 100);
  effects.increaseDefBase.Add(*this, time, [=] { change(amount); }, [=] { change(-amount); });
}

void PlantController::Modify(TimedValue& modifier, float amount, float time, Action onEnd) {
  if (IsLive()) modifier.Set(*this, amount, time, std::move(onEnd));
}

void PlantController::Protect(TimedEffect& protection, float time) {
  // The two steps are empty because nothing about the plant changes; HasShield and IsUntouchable
  // just ask whether the effect is in force.
  if (IsLive()) protection.Start(*this, time, [] {}, [] {});
}

void PlantController::DebuffHealing(float value, float time) {
  if (!IsUntouchable()) Modify(effects.debuffHealing, value, time);
}

void PlantController::DebuffDef(float value, float time) {
  // The percentage becomes points at this moment: 30 percent of a defence of 200 is stored as 60,
  // and a later change of the defence does not rescale it.
  if (!IsUntouchable()) Modify(effects.debuffDef, value * Stats().defense / 100, time);
}

void PlantController::BuffAtk(float value, float time) {
  Modify(effects.buffAtk, value * static_cast<float>(Stats().atkDamage) / 100, time);
}

void PlantController::BuffAS(float value, float time) { Modify(effects.buffAS, value * Stats().atkSpeed / 100, time); }

void PlantController::BuffDef(float value, float time) { Modify(effects.buffDef, value * Stats().defense / 100, time); }

void PlantController::BuffHP(float value, float time) {
  Modify(effects.virtualHP, value * static_cast<float>(Stats().maxiumHP) / 100, time,
         [this] { view->VirtualBar().Deactive(); });
}

void PlantController::CreateShield(float time) { Protect(effects.shield, time); }

void PlantController::Untouchable(float time) { Protect(effects.untouchable, time); }

void PlantController::RemoveDebuffEffect(float time) {
  // Being untouchable turns away new debuffs but leaves running ones alone, so those are ended one
  // by one below.
  Untouchable(time);
  effects.debuffDef.effect.End();
  effects.debuffHealing.effect.End();
  effects.stun.End();
  view->ClearDebuffs();
}

void PlantController::Stun(float time) {
  if (!IsLive() || (IsUntouchable() && ArenaLink::Find())) return;
  const auto freeze = [this] {
    Run(stunState);
    view->ShowStun();
  };
  // The state is captured now, before freeze replaces it, and handed to FinishStun. The version
  // here ignores it and goes to idle, but an override can use it.
  const auto wake = [this, preStunState = currentState] {
    view->HideStun();
    FinishStun(preStunState);
  };
  effects.stun.Start(*this, time, freeze, wake);
}

void PlantController::FinishStun(const IPlantState* /*preStunState*/) { Run(idleState); }

Node& PlantController::GetBuffFxTransform() const { return view->GetBuffFxTransform(); }

Node& PlantController::GetDeBuffFxTransform() const { return view->GetDeBuffFxTransform(); }

}  // namespace qm
