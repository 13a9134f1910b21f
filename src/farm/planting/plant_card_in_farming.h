#pragma once

#include "cards/plant_ui.h"

namespace qm {

/// A plant in the farm's plant selector, with the marks of its lineups and of the farm. A tap tells the selector.
class PlantCardInFarming : public PlantUI {
 public:
  static void Describe(Schema<PlantCardInFarming>& schema);

  /// The selector hears of every tap while it is open.
  static inline Signal<Ref<PlantCardInFarming>> onClickFarmPlantCard;

  /// The actions are not kept: a tap only raises the event.
  void Init(std::shared_ptr<PlantData> plant, Action onSelect, Action onDeselect) override;
  void OnClickSelectCard() override;
  void DeselectCard() const { HideTickCard(); }
  void ShowTickCard() const { tickGo->SetActive(true); }
  void HideTickCard() const { tickGo->SetActive(false); }

 private:
  Ref<Node> tickGo, pveTag, pvpTag, farmTag;
};

}  // namespace qm
