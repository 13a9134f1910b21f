#pragma once

#include "core/message_manager.h"
#include "data/game_client_database.h"
#include "engine/scene/template.h"

namespace qm {

class OptimizedScrollRect;
class PlantCardInPlantDetail;

/// One list of the plants tab: all the player's plants, or those of one class. It is filled anew whenever it is shown,
/// and a tap on a card opens the plant detail on the list's order.
class IngamePlantTabController : public Component, public IMessageHandle {
 public:
  static void Describe(Schema<IngamePlantTabController>& schema);

  /// Back to the cache's order, and to the top.
  void RefreshData();
  // Lowest first, and from the top.
  void RankSort() { SortBy(&PlantData::star); }
  void LevelSort() { SortBy(&PlantData::level); }
  void ClassSort() { SortBy(&PlantData::classType); }
  /// Highest first, once in the list's life. The order shows when the cards are next filled.
  void SortByRarity();

  // For the tutorials. Each starts scrolling to the first such plant, and gives its card if that exists already.
  /// Failing that, the first card.
  Ref<PlantCardInPlantDetail> GetInjuredPlant();
  Ref<PlantCardInPlantDetail> GetDeadPlant();
  Ref<PlantCardInPlantDetail> GetUnequipOrbPlant();

  void Handle(const Message& message) override;

 private:
  void OnCreate() override;
  void OnEnable() override { RefreshData(); }
  void SortBy(int PlantData::* key);
  void RefillCards();
  void OnUpdateItemInfo(PlantCardInPlantDetail& card, int index);
  Ref<PlantCardInPlantDetail> Seek(bool (*matches)(const PlantData&));

  PlantTabType TabType = PlantTabType::all;
  Template plantCard;
  Ref<OptimizedScrollRect> scrollRect;

  RecordList<PlantData> ingamePlantArray;
  bool hasSort = false;
};

}  // namespace qm
