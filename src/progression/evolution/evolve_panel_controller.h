#pragma once

#include "menu/plant_detail/plant_detail_links.h"
#include "progression/evolution/evolve_panel_base.h"
#include "progression/evolution/evolve_records.h"

namespace qm {

class PlantStatsUI;
class PlantUI;

/// Gives a plant at its highest level one more star, for gold and crystals of one colour; the server rolls for
/// success. The plant detail screen opens it and hears of a success through `onSucceessfullyEvolvePlant`. Whatever the
/// roll, the cost is booked; a request that fails closes the panel and books nothing.
class EvolvePanelController : public EvolvePanelBase, public EvolveDialog {
 public:
  static void Describe(Schema<EvolvePanelController>& schema);

  void InitData(std::shared_ptr<PlantData> currentPlantData) override;
  void OnClickEvolve() override;

 private:
  Task<> Open(std::shared_ptr<PlantData> plant);
  Task<std::shared_ptr<EvolveConditionData>> GetEvolCondition(std::string plantId);
  Task<> InitConditionUI(std::shared_ptr<EvolveConditionData> condition);
  Task<> EvolutionAsync();
  void OnEvolSuccessFx() override;
  void OnEvolFailFx() override;

  Ref<PlantUI> currentPlantCard, nextPlantCard, successCard;
  Ref<PlantStatsUI> currentStats, nextStats;
  Ref<Text> holyTxt;
  Ref<Image> holyImg;

  std::shared_ptr<PlantData> currentPlantData, nextPlantData;
  int gold = 0;
  /// What the client books after the answer: crystal, shard and holy, those that are needed.
  RecordList<CrystalData> spentCrystalList;
  TapGuard clickTimeStamp{0.3};
};

}  // namespace qm
