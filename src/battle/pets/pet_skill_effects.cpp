/*
 * Turns one use of a pet's skill into immediate calls on plants or enemies. ApplyPetSkill finds
 * the owner's side and the opposing one, hands the two skills that concern enemies to functions of
 * their own, and looks the others up in a constant table. A table row names, through member
 * pointers, the fields of the skill record to read and the plant method to call, so ActOnPlants
 * needs no knowledge of single skills. For a plant that passes the row's filter, the looks come
 * first and the change second, and that order matters. Nothing is remembered here between calls.
 */
#include "battle/pets/pet_skill_effects.h"

#include "battle/arena_link.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/pets/pet_shield.h"
#include "battle/plants/plant_controller.h"
#include "core/smart_pool.h"

namespace qm {
namespace {

using enum PetSkillEnum;
using Plant = PlantController;
using Skill = ActivePetSkillData;

constexpr float kCounterFxSeconds = 1;

/// A skill that acts on each plant of one side.
struct PlantSkill {
  PetSkillEnum type{};
  bool againstOpponent = false;
  /// Every plant, alive or not, when unset.
  bool (*isTarget)(const Plant&) = nullptr;

  // Must be set in each row, because ActOnPlants reads through it without a check. It feeds both
  // the plant's method and the removal of the effect.
  float Skill::* time = nullptr;
  /// What it does: either `modify` by `value`, or `apply`.
  float Skill::* value = nullptr;
  void (Plant::*modify)(float value, float time) = nullptr;
  void (Plant::*apply)(float time) = nullptr;

  /// When this holds, an earlier use is still being shown, and no second effect appears.
  bool (Plant::*isShown)() const = nullptr;
  /// What the effect hangs under; it merely stands at the plant when unset.
  Node& (Plant::*anchor)() const = nullptr;
  /// How long the effect outlasts the skill; unset for one that ends by itself.
  std::optional<float> fxLingers = 0;
};

bool IsLive(const Plant& plant) { return plant.IsLive(); }
bool IsSupport(const Plant& plant) { return plant.GetPlantData()->Class() == ClassEnum::supporter; }

// clang-format off
constexpr std::array kPlantSkills{
    PlantSkill{.type = BuffAtk_Dps_PetSkill,
               .time = &Skill::atkbufftime, .value = &Skill::atkbuff, .modify = &Plant::BuffAtk,
               .isShown = &Plant::HasBuffAtkSkill},
    PlantSkill{.type = BuffAs_Dps_PetSkill,
               .time = &Skill::asbufftime, .value = &Skill::asbuff, .modify = &Plant::BuffAS,
               .isShown = &Plant::HasBuffAsSkill, .fxLingers = 1},
    PlantSkill{.type = BuffDef_Tank_PetSkill,
               .time = &Skill::defbufftime, .value = &Skill::defbuff, .modify = &Plant::BuffDef,
               .isShown = &Plant::HasBuffDefSkill},
    PlantSkill{.type = BuffHp_Tank_PetSkill,
               .time = &Skill::hpbufftime, .value = &Skill::hpbuff, .modify = &Plant::BuffHP,
               .anchor = &Plant::GetBuffFxTransform},
    PlantSkill{.type = LivingWall_Tank_PetSkill, .isTarget = IsLive,
               .time = &Skill::shield, .apply = &Plant::CreateShield},
    PlantSkill{.type = Untouchable_Sp_PetSkill,
               .time = &Skill::untouch, .apply = &Plant::RemoveDebuffEffect},
    PlantSkill{.type = Stun_Farm_PetSkill, .againstOpponent = true,
               .time = &Skill::pvpstun, .apply = &Plant::Stun,
               .fxLingers = std::nullopt},
    PlantSkill{.type = DebuffDef_Sp_PetSkill, .againstOpponent = true,
               .time = &Skill::defdebufftime, .value = &Skill::defdebuff, .modify = &Plant::DebuffDef,
               .anchor = &Plant::GetDeBuffFxTransform},
    PlantSkill{.type = DebuffHeal_Sp_PetSkill, .againstOpponent = true, .isTarget = IsSupport,
               .time = &Skill::hpdebufftime, .value = &Skill::hpdebuff, .modify = &Plant::DebuffHealing,
               .anchor = &Plant::GetDeBuffFxTransform},
};
// clang-format on

void ShowOn(Plant& plant, const PlantSkill& rule, const Template& skillFx, float time) {
  // This asks about the buff as it was before this use, so ShowOn has to run before the buff is
  // set. In the other order a positive buff would already count as shown, and its first effect
  // would not appear. Returning here skips the looks alone; the caller still renews the buff.
  if (rule.isShown && (plant.*rule.isShown)()) return;
  Node* const anchor = rule.anchor ? &(plant.*rule.anchor)() : nullptr;
  const Ref<Node> fx = Pools().Spawn(skillFx, anchor ? anchor->Position() : plant.Position(), 0, anchor);
  // Whether the looks carry a PetShield depends on the template and not on the rule, so the
  // spawned node is asked.
  if (const Ref<PetShield> shield = fx->Get<PetShield>()) shield->SetPlant(plant);
  // For a skill time of 5, the attack speed rule with its 1 extra removes the effect after 6, and
  // a rule that leaves the default 0 after 5. An unset value differs from 0: no removal is
  // scheduled here at all.
  if (rule.fxLingers) Pools().Despawn(fx, time + *rule.fxLingers);
}

void ActOnPlants(const ArenaSide& side, const PlantSkill& rule, const Skill& skill, const Template& skillFx) {
  const float time = skill.*rule.time;
  for (const Ref<Plant>& target : side.GetPlantsList()) {
    Plant& plant = *target;
    if (rule.isTarget && !rule.isTarget(plant)) continue;
    ShowOn(plant, rule, skillFx, time);
    // The value goes over as the record has it; the plant's own method decides what it is a
    // percentage of.
    if (rule.modify) (plant.*rule.modify)(skill.*rule.value, time);
    if (rule.apply) (plant.*rule.apply)(time);
  }
}

/// The ranged ones among the side's first enemies go for its farthest plant.
void TurnRangedEnemies(const ArenaLink& arena, const ArenaSide& side, const Skill& skill, const Template& skillFx) {
  // Held in a local vector, so the indices below stay valid whatever the calls do to the side's
  // own list.
  const std::vector<Ref<EnemyController>> enemies = side.GetEnemyList();
  // The counter limits the places looked at, not the enemies turned. With a counter of 3 and a
  // list of one melee and three ranged enemies, places 0 to 2 are looked at and two enemies turn.
  // A fraction rounds up: 2.5 still lets place 2 through.
  for (size_t i = 0; i < enemies.size() && static_cast<float>(i) < skill.counter; ++i) {
    EnemyController& enemy = *enemies[i];
    if (!arena.IsRangedEnemy(enemy) || !enemy.IsLive()) continue;
    Pools().Despawn(Pools().Spawn(skillFx, enemy.Position()), kCounterFxSeconds);
    enemy.FindPlantFarAway();
  }
}

/// Each enemy that was thrown into the side grows stronger, once.
void BuffThrownEnemies(ArenaSide& side, int sideId, const Skill& skill, const Template& skillFx) {
  for (const Ref<EnemyController>& enemy : side.GetBrainEnemiesList()) {
    Pools().Spawn(skillFx, enemy->Position(), 0, enemy);
    // The buff is a percentage that becomes a multiplier: 100 gives 100 / 100 + 1 = 2.
    if (enemy->GetPlayerID() == sideId) enemy->BuffStats(skill.brainbuff / 100 + 1);
  }
  // Emptying the list is what keeps a second use of the skill from strengthening the same enemies
  // again. It has to wait until the loop over that list is over.
  side.ClearBrainEnemiesList();
}

}  // namespace

void ApplyPetSkill(ArenaLink& arena, const Plant& owner, const Skill& skill, const Template& skillFx) {
  ArenaSide* const own = arena.GetPlayer(owner.GetPlayerID());
  ArenaSide* const opposing = arena.GetPlayer(owner.GetOpponentId());
  // Both sides must exist, even for a skill that touches one of them.
  if (!own || !opposing) return;

  const PetSkillEnum type = skill.Type();
  // These two types have no row in the table, so they are dealt with before the search.
  if (type == Counter_Farm_PetSkill) return TurnRangedEnemies(arena, *opposing, skill, skillFx);
  if (type == BuffBrain_Dps_PetSkill) return BuffThrownEnemies(*opposing, owner.GetOpponentId(), skill, skillFx);
  // The search stops at the first row of the type, so a second row for the same type would have no
  // effect.
  const auto* const rule = std::ranges::find(kPlantSkills, type, &PlantSkill::type);
  if (rule != kPlantSkills.end()) ActOnPlants(rule->againstOpponent ? *opposing : *own, *rule, skill, skillFx);
}

}  // namespace qm
