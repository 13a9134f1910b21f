/*
 * Fills the plots from the lineup: a slot's record is looked up, a template is chosen by skin, and
 * the spawned plant joins the battle's list, gets its record, takes its plot and receives its
 * class passive, in that order. Slots without a living record are skipped. The template choice and
 * the class passive are free functions that need no factory.
 */
#include "battle/roster/plant_factory.h"

#include "battle/game_play_controller.h"
#include "battle/plants/plant_controller.h"
#include "battle/plants/plot_controller.h"
#include "core/smart_pool.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(PlantFactory);

void PlantFactory::Describe(Schema<PlantFactory>& schema) {
  schema.Field("plots", &PlantFactory::plots).Field("completedSpawn", &PlantFactory::completedSpawn);
  // The scene names a folder, which is turned into its list of templates as the property is read.
  schema.Property<std::string>("plantPrefabs", [](PlantFactory& factory, const std::string& folder) {
    factory.plantPrefabs = Template::AllIn(folder);
  });
}

void PlantFactory::SpawnAllPlant() {
  const std::vector<std::string>& lineup = Levels().GetHerosArrayInStrategic();
  // Stops at the shorter list: 5 names and 3 plots use slots 0 to 2.
  for (size_t slot = 0; slot < std::min(lineup.size(), plots.size()); ++slot) {
    const std::shared_ptr<PlantData> plantData = Database().GetPlantData(lineup[slot]);
    if (!plantData || !plantData->IsLive()) continue;
    const Ref<PlantController> plant = SpawnPlant(*plantData, plots[slot]->Position());
    if (!plant) continue;
    plant->SetupData(plantData, /*playerID=*/0, /*isRightDirection=*/true);
    plots[slot]->AddPlant(plant);
    ApplyClassPassive(*plant, *plantData);
  }
  // Set even when slots were skipped, so it means that the pass is over, not that every plot has a
  // plant.
  completedSpawn = true;
}

Ref<PlantController> PlantFactory::SpawnPlant(const PlantData& plantData, Vec3 position) {
  const Template* prefab = PlantTemplateFor(plantPrefabs, plantData.Skin());
  if (!prefab) return nullptr;
  Ref<PlantController> plant = Pools().Spawn(*prefab, position, 0, this)->Get<PlantController>();
  // The plant joins the list before it has its data, which the caller must supply next.
  GamePlayController::Instance()->AddPlantToPlantsList(plant);
  return plant;
}

const Template* PlantTemplateFor(std::span<const Template> prefabs, std::string_view skin) {
  if (prefabs.empty()) return nullptr;
  // Reads the code from the template's prototype, so nothing is spawned to compare; each template
  // must therefore carry a `PlantController`.
  const auto codeOf = [](const Template& prefab) { return prefab.Prototype().Get<PlantController>()->Code(); };
  const auto found = std::ranges::find(prefabs, skin, codeOf);
  // The pointer leads into the caller's own templates and is valid only as long as they stay in
  // place.
  return found == prefabs.end() ? &prefabs.front() : &*found;
}

void ApplyClassPassive(PlantController& plant, const PlantData& plantData) {
  const std::shared_ptr<BasePassiveSkillData> passive = plantData.skill.passive;
  if (!passive) return;
  switch (plantData.Class()) {
    case ClassEnum::supporter:
      // A supporter's values of 0 or less are skipped and leave the plant as it is. The other
      // classes pass theirs on unconditionally, so a 0 in their record reaches the plant too.
      if (passive->manaRecup > 0) plant.AddRegenManaAmount(passive->manaRecup);
      if (passive->manaIncrease > 0) plant.IncreaseBaseManaPercent(passive->manaIncrease);
      break;
    case ClassEnum::tanker:
      plant.SetEvasionRate(passive->evasionRate);
      plant.SetHpRegen(passive->hpRegen);
      break;
    case ClassEnum::dps:
      plant.SetCriticalValue(passive->criticalRate, passive->criticalDmg);
      plant.SetLifeStealValue(passive->lifestealRate, passive->lifestealPercent);
      break;
    case ClassEnum::farmer:
      plant.SetWaterUseTime(passive->waterUsetime);
      break;
  }
}

}  // namespace qm
