#pragma once

#include "cards/plant_ui.h"
#include "core/message_manager.h"
#include "engine/draw/picture.h"

namespace qm {

class FusionPlantController;
class Image;

/// A plant card of the plant fusion: in the list, in a slot and on the result. A tap reports on the bus; the tab fills
/// or empties its slots. The tick marks a plant in a slot, the cover one of another rarity than the slots'.
class FusionPlantCardController : public PlantUI, public IMessageHandle {
 public:
  static void Describe(Schema<FusionPlantCardController>& schema);

  void Init(std::shared_ptr<PlantData> plant, Action onSelect, Action onDeSelect) override;
  void OnClickSelectCard() override;
  void OnClickDeselectCard() override;
  /// A fusion card shows no revival: only the health.
  void UpdateRevivalStatus(const PlantData& plant) override;
  void Handle(const Message& message) override;

  /// False when the scene has no fusion tab.
  bool CanAddPlant();
  bool HasSelected();
  /// Found in the scene once, and kept.
  Ref<FusionPlantController> FusionPlantController();
  /// 0 uncovers the card; another rarity covers it unless it is the plant's.
  void CheckRarity(int rarity);
  void RemoveFusionPlant();
  void TickCard() { tickGo->SetActive(true); }
  void DisableTickCard() { tickGo->SetActive(false); }
  void BlurCard() { blurGo->SetActive(true); }
  void NoBlurCard() { blurGo->SetActive(false); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Node> blurGo, tickGo;
  Ref<qm::FusionPlantController> fusionPlantController;
};

/// One of the three material slots: empty, or showing a plant on its card with its link lit.
class FusionPlantSlotController : public Component {
 public:
  static void Describe(Schema<FusionPlantSlotController>& schema);

  void AddPlant(const std::shared_ptr<PlantData>& plant);
  void RemovePlant();
  /// Deselects the card, which empties the slot through the tab, and forgets the plant.
  void DeselectCard();
  bool CanAddPlant() const { return !plantData; }
  /// The empty text for an empty slot.
  std::string GetPlantId() const { return plantData ? plantData->id : std::string(); }
  /// 0 for an empty slot.
  int GetRarity() const { return plantData ? plantData->rarity : 0; }
  void HighLightLink();
  void DisableHighLightLink();
  const std::shared_ptr<PlantData>& PlantOf() const { return plantData; }

 private:
  /// The slot's remove button.
  void OnClickRemove();

  std::shared_ptr<PlantData> plantData;
  Ref<FusionPlantCardController> plantCard;
  Ref<Image> fusionLinkImg;
  /// For an empty slot and for a filled one.
  std::vector<Picture> fusionLinkSprites;
};

}  // namespace qm
