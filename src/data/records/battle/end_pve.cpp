/*
 * Describes the result sent after a lane battle and the rewards that come back, and condenses a
 * plant into its line of that result. EndGameData nests the hero lines that Of builds.
 */
#include "data/records/battle/end_pve.h"

#include "data/records/plants/plant_data.h"
#include "engine/serial/schema.h"

namespace qm {

void EndGameHeroData::Describe(Schema<EndGameHeroData>& schema) {
  // The stat keys are upper case while the members are lower case, so neither spelling can be
  // derived from the other.
  schema.Field("id", &EndGameHeroData::id)
      .Field("HP", &EndGameHeroData::hp)
      .Field("ATK", &EndGameHeroData::atk)
      .Field("DEF", &EndGameHeroData::def)
      .Field("takenDamage", &EndGameHeroData::takenDamage)
      .Field("MANA", &EndGameHeroData::mana)
      .Field("petSkillUsed", &EndGameHeroData::petSkillUsed);
}

void EndGameData::Describe(Schema<EndGameData>& schema) {
  schema.Field("pveId", &EndGameData::pveId).Field("heros", &EndGameData::heros).Field("result", &EndGameData::result);
}

void EndPvERewardData::Describe(Schema<EndPvERewardData>& schema) {
  schema.Field("gold", &EndPvERewardData::gold)
      .Field("orb", &EndPvERewardData::orb)
      .Field("exp", &EndPvERewardData::exp)
      .Field("hasBonus", &EndPvERewardData::hasBonus)
      .Field("result", &EndPvERewardData::result)
      .Field("bonusReward", &EndPvERewardData::bonusReward)
      .Field("rewards", &EndPvERewardData::rewards);
}

EndGameHeroData EndGameHeroData::Of(const PlantData& plant) {
  // Designated initializers must follow the order in which the members are declared. The casts are
  // explicit because braces reject an implicit narrowing to float. petSkillUsed is not named and
  // so stays 0.
  return {.id = plant.id,
          .hp = plant.stats.PercentHp(),
          .atk = plant.MaxDamage(),
          .def = plant.stats.startDefence,
          .takenDamage = static_cast<float>(plant.TakenDamage()),
          .mana = static_cast<float>(plant.consumeManaNum)};
}

}  // namespace qm
