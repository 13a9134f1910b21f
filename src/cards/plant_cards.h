#pragma once

#include "cards/plant_ui.h"
#include "core/message_manager.h"

namespace qm {

/// A card that only shows its plant: the template cards/plant_card.
class PlantCard : public PlantUI {};

/// A card of the list of sold plants. It follows its plant while it is enabled.
class PlantCardController : public PlantUI, public IMessageHandle {
 public:
  static void Describe(Schema<PlantCardController>& schema);

  void TickCard() { tickGo->SetActive(true); }
  void Handle(const Message& message) override { RedrawIfChanged(message); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Node> tickGo;
};

/// A card that also says where its plant is at work, and follows the plant's changes even while it is hidden: the
/// template cards/plant_detail_card.
class PlantCardInPlantDetail : public PlantUI, public IMessageHandle {
 public:
  static void Describe(Schema<PlantCardInPlantDetail>& schema);

  void InitCard(std::shared_ptr<PlantData> plant);
  void CheckPlantInStrategic(const PlantData& plant);
  void Handle(const Message& message) override { RedrawIfChanged(message); }

 private:
  void OnStart() override;

  Ref<Node> pveTag, pvpTag, farmTag;
  /// Without it the three tags stay hidden.
  bool hasCheckStrategic = true;
};

}  // namespace qm
