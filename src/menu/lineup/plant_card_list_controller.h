#pragma once

#include "data/records/plants/plant_data.h"
#include "data/records/player/strategic_data.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace qm {

class OptimizedScrollRect;
class PlantCardInLobby;

/// The plants that a lineup editor offers, as a recycling list of cards.
class PlantCardListController : public Component {
 public:
  static void Describe(Schema<PlantCardListController>& schema);

  void ShowPlantCardList(std::shared_ptr<StrategicData> lineup);
  /// The same, without showing the list.
  void InitList(std::shared_ptr<StrategicData> lineup);
  void DisableCardList() { SetActive(false); }

  /// Lists the plants that are not on the farm.
  virtual void UpdatePlantList();
  virtual void OnUpdateItemInfo(Node& cell, int index);

  void Scrollto(std::string_view id);
  /// Starts scrolling to the plant, and gives its card if that exists already.
  Ref<PlantCardInLobby> GetPlantWithId(std::string_view id);

 protected:
  /// Takes the plants at once, and makes their cards a moment later.
  Task<> ListPlants(RecordList<PlantData> plants);

  RecordList<PlantData> PlantDatas;
  std::shared_ptr<StrategicData> strategicData;

 private:
  void OnEnable() override;
  void Refill();

  Template plantUITemplate;
  Ref<OptimizedScrollRect> scrollRect;
  /// The list was hidden when its cards were due.
  bool refillDue = false;
  /// The plant last scrolled to, which the refill that follows must not scroll away.
  std::string soughtId;
};

}  // namespace qm
