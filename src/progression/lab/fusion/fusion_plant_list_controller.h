#pragma once

#include "data/records/plants/plant_data.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace qm {

class FusionPlantCardController;
class FusionPlantController;
class OptimizedScrollRect;

/// The plants that may be fused, as a recycling list of cards, covered when their rarity is not the slots'.
class FusionPlantListController : public Component {
 public:
  static void Describe(Schema<FusionPlantListController>& schema);

  void UpdatePlantList();
  /// Takes the slots' rarity and covers the cards of another.
  void OnCheckRarity();
  void DeselectAllPlantCard();
  void ScrollToPlant(const std::string& id);
  /// Scrolls to the plant, and gives its card if that exists already.
  Ref<FusionPlantCardController> GetPlant(const std::string& id);
  /// The lineups are not needed: the plants that stand in one are never offered.
  void InitList(const std::vector<std::string>& herosInStrategic);
  void ShowPlantCardList() { SetActive(true); }
  void DisableCardList() { SetActive(false); }

  Ref<Node> OnInstantiate();
  void OnRelease(Node& cell);
  void OnUpdateItemInfo(Node& cell, int index);

  const RecordList<PlantData>& Plants() const { return PlantDatas; }
  int CurrentRarity() const { return currentRarity; }

 private:
  /// The tab is the one around the list unless the layout names another.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  template <class Visit>
  void ForEachCard(Visit visit);

  Template plantUITemplate;
  Ref<Node> content;
  Ref<OptimizedScrollRect> scrollRect;
  Ref<FusionPlantController> fusionPlantController;
  RecordList<PlantData> PlantDatas;
  int currentRarity = 0;
};

}  // namespace qm
