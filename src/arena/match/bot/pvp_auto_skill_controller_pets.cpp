// The automatic opponent's pet skills that wait for their moment: those that the match clock calls for, at most one in
// each gap of the tuning's cooldown, the brain buff at the end of a throwing run, and the untouchable skill of a
// stunned plant.

#include "arena/match/bot/pvp_auto_skill_controller.h"
#include "arena/match/pvp_player_controller.h"

namespace qm {

// Works out every condition first, then casts the first skill that is owned, wanted and ready. The
// order of the table is therefore the priority.
void PvpAutoSkillController::ActivePetSkillOverTime(float secondsLeft) {
  if (!botSmartData) return;
  const BotPetSkillRemoteData& timing = botSmartData->botPetSkillData;
  // During the gap the whole pass is skipped, including the arming of the brain buff below.
  if (Time::Since(tmpPetSkillTime) < timing.cooldownTime) return;
  const float left = secondsLeft;
  // This only arms the buff. ActiveBuffBrainSkill casts it later, and it stays armed until then.
  if (flags.hasBuffBrain && left < timing.dps_buff_brain_time) canBuffBrain = true;

  const auto own = static_cast<float>(EnemiesIn(player ? &*player : nullptr));
  const auto other = static_cast<float>(EnemiesIn(opponent ? &*opponent : nullptr));
  const auto otherRanged = static_cast<float>(RangedEnemiesIn(opponent ? &*opponent : nullptr));
  const float health = OwnHealth();
  struct Rule {
    bool owned;
    PetSkillEnum key;
    bool holds;
  };
  // The limits are strict: with a time of 60 and a zombie limit of 5, the attack speed rule holds
  // at 50 seconds and 6 enemies, but not at 5 enemies.
  const Rule rules[] = {
      {flags.hasBuffAtk, PetSkillEnum::BuffAtk_Dps_PetSkill, left < timing.dps_buff_atk_time},
      {flags.hasBuffAs, PetSkillEnum::BuffAs_Dps_PetSkill,
       left < timing.dps_buff_as_time && own > timing.dps_buff_as_zombie},
      {flags.hasIgnoreDmg, PetSkillEnum::LivingWall_Tank_PetSkill,
       left < timing.tank_ignore_time && own > timing.tank_ignore_zombie},
      {flags.hasBuffDef, PetSkillEnum::BuffDef_Tank_PetSkill,
       left < timing.tank_buff_def_time && other > timing.tank_buff_def_zombie},
      {flags.HasBuffHp, PetSkillEnum::BuffHp_Tank_PetSkill,
       left < timing.tank_buff_hp_time && health < timing.tank_buff_hp_hp},
      {flags.hasStun, PetSkillEnum::Stun_Farm_PetSkill,
       left < timing.farm_stun_time && other > timing.farm_stun_zombie},
      {flags.hasCounter, PetSkillEnum::Counter_Farm_PetSkill,
       left < timing.farm_counter_time && other > timing.farm_counter_zombie &&
           otherRanged > timing.farm_counter_zombie},
      {flags.hasDebuffHp, PetSkillEnum::DebuffHeal_Sp_PetSkill, left < timing.sp_debuff_hp_time},
      {flags.hasDebuffDef, PetSkillEnum::DebuffDef_Sp_PetSkill,
       left < timing.sp_debuff_def_time && own > timing.sp_debuff_def_zombie},
  };
  for (const Rule& rule : rules) {
    // A skill that is not ready passes the turn to the next rule and does not start the gap.
    if (!rule.owned || !rule.holds || !UsePetSkill(static_cast<int>(rule.key))) continue;
    tmpPetSkillTime = Time::Now();
    return;
  }
}

void PvpAutoSkillController::ActiveBuffBrainSkill() {
  // Clearing the flag first allows one attempt per arming, even if the skill turns out not to be
  // ready. This cast does not start the shared gap.
  if (!std::exchange(canBuffBrain, false)) return;
  UsePetSkill(static_cast<int>(PetSkillEnum::BuffBrain_Dps_PetSkill));
}

void PvpAutoSkillController::ActivePetUntouchSkill() {
  // Handle is not on this path, so the side is checked here.
  if (!IsPlaying() || !flags.hasUntouch || !botSmartData) return;
  if (OwnHealth() >= botSmartData->botPetSkillData.sp_untouchable_hp) return;
  // The gap does not hold this skill back, but a successful cast starts a new one for the timed
  // rules.
  if (UsePetSkill(static_cast<int>(PetSkillEnum::Untouchable_Sp_PetSkill))) tmpPetSkillTime = Time::Now();
}

}  // namespace qm
