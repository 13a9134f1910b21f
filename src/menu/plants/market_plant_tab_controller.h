#pragma once

#include "data/records/plants/plant_data.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace qm {

class OptimizedScrollRect;

/// The plants that the player has put on the market, as they were when the list was first shown.
class MarketPlantTabController : public Component {
 public:
  static void Describe(Schema<MarketPlantTabController>& schema);

  void InitMarketTab(RecordList<PlantData> plants);
  // Lowest first, and from the top.
  void RankSort() { SortBy(&PlantData::star); }
  void LevelSort() { SortBy(&PlantData::level); }
  void ClassSort() { SortBy(&PlantData::classType); }

 private:
  void OnEnable() override;
  void SortBy(int PlantData::* key);
  void RefillCards();

  Template plantCard;
  Ref<OptimizedScrollRect> scrollRect;

  RecordList<PlantData> ingamePlantArray;
  bool isMarketInit = false;
};

}  // namespace qm
