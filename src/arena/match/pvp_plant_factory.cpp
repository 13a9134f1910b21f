/*
 * Turns a roster into live plants: for each usable slot it spawns a pooled instance of the skin's
 * template, records it in the side's list and on its plot, and at the end marks the spawn
 * complete, which HasKilledAllPlant waits for.
 */
#include "arena/match/pvp_plant_factory.h"

#include "battle/hud/battle_hub_controller.h"
#include "battle/plants/plant_controller.h"
#include "battle/plants/plot_controller.h"
#include "battle/roster/plant_factory.h"
#include "core/smart_pool.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr int kMirroredSide = 2;

}  // namespace

QM_COMPONENT(PvpPlantFactory);

void PvpPlantFactory::Describe(Schema<PvpPlantFactory>& schema) {
  schema.Field("playerID", &PvpPlantFactory::playerID)
      .Field("battleHub", &PvpPlantFactory::battleHub)
      .Field("plots", &PvpPlantFactory::plots);
  schema.Property<std::string>("plantTemplates", [](PvpPlantFactory& factory, const std::string& folder) {
    factory.plantTemplates = Template::AllIn(folder);
  });
}

void PvpPlantFactory::SpawnPlant(const std::vector<std::shared_ptr<PlantData>>& heros) {
  SpawnPlant(heros, plots, playerID != kMirroredSide);
}

void PvpPlantFactory::SpawnPlant(const std::vector<std::shared_ptr<PlantData>>& heros,
                                 const std::vector<Ref<PlotController>>& onPlots, bool isRightDirection) {
  // The shorter list sets the limit: five heroes on three plots fill slots 0 to 2, and the other
  // two are not spawned.
  for (size_t slot = 0; slot < std::min(heros.size(), onPlots.size()); ++slot) {
    const std::shared_ptr<PlantData>& plantData = heros[slot];
    if (!plantData || !plantData->IsLive()) continue;
    const Template* prefab = PlantTemplateFor(plantTemplates, plantData->Skin());
    // A skin without a template is skipped like an empty slot, and later slots keep their own
    // plots.
    if (!prefab) continue;
    const Ref<PlantController> plant =
        Pools().Spawn(*prefab, onPlots[slot]->Position(), 0, this)->Get<PlantController>();
    plantsList.AddPlant(plant);
    plant->SetupData(plantData, playerID, isRightDirection);
    onPlots[slot]->AddPlant(plant);
    // Comes last, when the plant already has its data, its side and its plot.
    ApplyClassPassive(*plant, *plantData);
  }
  // Set even if every slot was skipped; with an empty list HasKilledAllPlant then answers true.
  completedSpawn = true;
}

}  // namespace qm
