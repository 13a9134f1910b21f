#pragma once

#include <array>

#include "core/message_manager.h"
#include "engine/scene/template.h"
#include "progression/lab/fusion/fusion_records.h"
#include "ui/guards.h"

namespace qm {

class DistributeImage;
class FusionPlantListController;
class FusionPlantSlotController;
class FusionRoom;
class Text;

/// The plant tab of the fusion room: three slots filled from the list, a preview of the rarity that the fusion aims at
/// with its cost and chance, and the fusion itself, whose outcome the server alone decides. Cards and slots meet on the
/// bus, so the tab hears its topics also while hidden.
class FusionPlantController : public Component, public IMessageHandle {
 public:
  static void Describe(Schema<FusionPlantController>& schema);

  void Handle(const Message& message) override;

  bool CanAddPlant() const;
  bool HasExistPlantId(std::string_view plantId) const;
  void AddPlant(const std::shared_ptr<PlantData>& plant);
  void RemoveCardAtSlot(FusionPlantSlotController& slot);
  void OnClickRemoveCard(FusionPlantSlotController& slot);
  /// The rarity of the first filled slot; 0 with none.
  int GetRarityBase() const;
  int GetCost(int rarity);
  int GetSuccessRate(int rarity);
  void UpdateCost(int value);
  void UpdateSuccessRateText(int rarity);
  void UpdateTargetRarity(int rarity);
  void UpdateFusionBtnStatus();
  void ClearFusionMaterialCard();

  /// Sends nothing until the fusion table has given the price, except in the tutorial, where it is 0.
  Task<> OnClickFusion();
  void OnClickGuide();
  void SetTut(bool value) { isTut = value; }
  bool IsTut() const { return isTut; }

  Task<> FusionAsync();
  void ShowFusionResult(bool success, const FusionPlantData& data);
  void ReceiveCrystal();
  Task<> UpdatePlantList();

  int Price() const { return price; }
  int PlantQuantity() const { return plantQuantity; }
  const Ref<FusionPlantListController>& List() const { return fusionPlantList; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnEnable() override;
  /// Names, cost and rate after a slot changed, for this rarity.
  void ShowPreview(int rarity);

  Ref<FusionRoom> fusionRoom;
  std::vector<Ref<FusionPlantSlotController>> fusionSlots{3};
  Ref<FusionPlantListController> fusionPlantList;
  Ref<Node> fusionBtn;
  Template fusionFxPanel;
  Ref<Node> resultCard;
  Ref<Text> successRateTxt, preDescriptionTxt, costTxt;
  Template guidePanel;
  Ref<Text> resultRarityTxt;
  Ref<DistributeImage> bgImg, topImg, clasImg;

  std::shared_ptr<FusionPlantData> fusionData;
  int plantQuantity = 0;
  TapGuard clickStamp;
  int price = 0;
  bool isTut = false;
  /// The tutorial flag as it was when the last fusion was sent: the rating panel follows that fusion's reload.
  bool rateDue = false;
};

}  // namespace qm
