#pragma once

#include "battle/roster/plants_list.h"
#include "engine/scene/template.h"

namespace qm {

class BattleHubController;
class PlotController;
struct PlantData;

/// Stands one arena side's lineup on its plots, and keeps that side's plants, dead ones too, for the whole match.
class PvpPlantFactory : public Component {
 public:
  static void Describe(Schema<PvpPlantFactory>& schema);

  /// On its own plots, facing right unless it is side 2's.
  void SpawnPlant(const std::vector<std::shared_ptr<PlantData>>& heros);
  /// Slot i goes to plot i; an empty slot or a dead plant leaves its plot empty.
  void SpawnPlant(const std::vector<std::shared_ptr<PlantData>>& heros, const std::vector<Ref<PlotController>>& onPlots,
                  bool isRightDirection);
  /// False until the lineup has been spawned.
  bool HasKilledAllPlant() const { return completedSpawn && plantsList.GetExistPlantNumber() == 0; }

  std::vector<Ref<PlantController>> GetPlants() const { return plantsList.GetPlantList(); }
  const PlantsList& GetPlantsListObj() const { return plantsList; }
  PlantsList& GetPlantsListObj() { return plantsList; }
  const std::vector<Ref<PlotController>>& Plots() const { return plots; }
  void SetPlayerID(int value) { playerID = value; }
  bool CompletedSpawn() const { return completedSpawn; }
  void SetCompletedSpawn(bool value) { completedSpawn = value; }

 private:
  int playerID = 1;
  Ref<BattleHubController> battleHub;
  std::vector<Ref<PlotController>> plots;
  std::vector<Template> plantTemplates;
  PlantsList plantsList;
  bool completedSpawn = false;
};

}  // namespace qm
