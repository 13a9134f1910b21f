#pragma once

#include "data/records/modes/farming_data.h"
#include "engine/scene/template.h"
#include "farm/planting/plant_summary_panel.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {

class PlantCardInFarming;

/// The scrolling list of the plants that may go on the farm: those in play and not on it already, in the cache's
/// order. It counts them again each time it is enabled.
class FarmPlantListController : public Component {
 public:
  static void Describe(Schema<FarmPlantListController>& schema);

  /// Taps the first card, as the tutorial does.
  void OnSelectFirstPlant() const;
  Vec3 GetFirstPlantPosition() const;

 private:
  void OnEnable() override;
  Ref<PlantCardInFarming> FirstCard() const;

  Template plantUITemplate;
  Ref<OptimizedScrollRect> scrollRect;
  RecordList<PlantData> PlantDatas;
};

/// The panel in which a plant is chosen for an empty slot. A card shows what the plant would bring; the plant button
/// hands the chosen plant to the slot, and is disabled until a plant is chosen and while the farm lacks its water.
class FarmPlantSelectorController : public PlantSummaryPanel {
 public:
  static void Describe(Schema<FarmPlantSelectorController>& schema);

  using Choice = std::function<void(std::shared_ptr<PlantData>)>;

  void InitData(int slotIndex, Choice choice);
  void ShowInfor(const Ref<PlantCardInFarming>& card);
  void OnClickPlanting();
  void OnClickClose() { ClosePanel(); }

  const Ref<PlantCardInFarming>& CurrentCard() const { return currCard; }
  /// The plant chosen last, whatever its card shows now.
  const std::shared_ptr<PlantData>& ChosenPlant() const { return chosenPlant; }
  FarmPlantListController& PlantList() const { return *plantList; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Text> titleTxt;
  Ref<FarmPlantListController> plantList;
  Ref<PlantCardInFarming> currCard;
  std::shared_ptr<PlantData> chosenPlant;
  Choice onSelectSuccess;
};

/// Offers, after a harvest, to plant the same plant again on the slot. Either button ends with the decline action;
/// the plant button runs the continue action first.
class ContinuePlantingPanelController : public PlantSummaryPanel {
 public:
  static void Describe(Schema<ContinuePlantingPanelController>& schema);

  void InitData(const FarmingSlotData& record, std::function<void(std::shared_ptr<PlantData>)> onContinue,
                Action onCancel);
  void OnClickFarm();
  void OnClickClose();

 private:
  std::function<void(std::shared_ptr<PlantData>)> onContinueCallback;
  Action onCancelCallback;
  std::shared_ptr<PlantData> plantData;
};

}  // namespace qm
