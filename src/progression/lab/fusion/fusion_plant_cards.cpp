/*
 * Implements the plant's fusion card and the slot that holds one. The card works on top of
 * PlantUI: taps send the plant or its id over the bus, and a removal sent from elsewhere comes
 * back through Handle, so that the tick follows the slots. The slot keeps its own pointer to the
 * plant beside the one in its card, and both must be cleared together.
 */
#include "progression/lab/fusion/fusion_plant_cards.h"

#include "core/ui_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "progression/lab/fusion/fusion_plant_controller.h"

namespace qm {

QM_COMPONENT(FusionPlantCardController);
QM_COMPONENT(FusionPlantSlotController);

void FusionPlantCardController::Describe(Schema<FusionPlantCardController>& schema) {
  schema.Base<PlantUI>()
      .Field("blurGo", &FusionPlantCardController::blurGo)
      .Field("tickGo", &FusionPlantCardController::tickGo)
      .Handler("OnClickSelectCard", &FusionPlantCardController::OnClickSelectCard)
      .Handler("OnClickDeselectCard", &FusionPlantCardController::OnClickDeselectCard);
}

// Subscribed only while enabled, so a hidden card hears no removals; Init sets the tick afresh
// from the slots.
void FusionPlantCardController::OnEnable() { Bus().AddSubcriber(ObserverMessageType::Remove_Fusion_Plant, this); }

void FusionPlantCardController::OnDisable() { Bus().RemoveSubcriber(ObserverMessageType::Remove_Fusion_Plant, this); }

void FusionPlantCardController::Init(std::shared_ptr<PlantData> plant, Action onSelect, Action onDeSelect) {
  // The base gets empty actions, and the real ones are stored after it has run.
  PlantUI::Init(std::move(plant), {}, {});
  OnSelect = std::move(onSelect);
  OnDeselect = std::move(onDeSelect);
  tickGo->SetActive(HasSelected());
}

void FusionPlantCardController::UpdateRevivalStatus(const PlantData& /*plant*/) { RefillHealBar(); }

// Finds the controller on first use and keeps it. The method hides the class of the same name,
// hence the qm:: in the search.
Ref<FusionPlantController> FusionPlantCardController::FusionPlantController() {
  if (!fusionPlantController) fusionPlantController = FindFirst<qm::FusionPlantController>();
  return fusionPlantController;
}

bool FusionPlantCardController::CanAddPlant() {
  const auto controller = FusionPlantController();
  return controller && controller->CanAddPlant();
}

bool FusionPlantCardController::HasSelected() {
  const auto controller = FusionPlantController();
  return controller && plantData && controller->HasExistPlantId(plantData->id);
}

void FusionPlantCardController::OnClickSelectCard() {
  if (!plantData) return;
  if (!CanAddPlant()) return Ui().ShowTooltip(Localize("Common", "common_fullslot"));
  // Sent before OnSelect, so that a callback which reads the slots comes after the plant was
  // offered to them.
  Bus().SendMessage(ObserverMessageType::Add_Fusion_Plant, {plantData});
  if (OnSelect) OnSelect();
  TickCard();
}

void FusionPlantCardController::OnClickDeselectCard() {
  if (!plantData) return;
  Bus().SendMessage(ObserverMessageType::Remove_Fusion_Plant, {plantData->id});
  // An enabled card may also get its own message through Handle, so OnDeselect has to bear a
  // second call. This step does not read plantData, which the removal may have cleared.
  RemoveFusionPlant();
}

void FusionPlantCardController::RemoveFusionPlant() {
  DisableTickCard();
  if (OnDeselect) OnDeselect();
}

// With rarity 3 in the slots, a plant of rarity 2 is covered and one of 3 is not; 0 uncovers both.
void FusionPlantCardController::CheckRarity(int rarity) {
  if (rarity != 0 && plantData && plantData->rarity != rarity) {
    BlurCard();
  } else {
    NoBlurCard();
  }
}

void FusionPlantCardController::Handle(const Message& message) {
  if (message.type != ObserverMessageType::Remove_Fusion_Plant) return;
  const auto* id = message.Find<std::string>(0);
  if (id && Shows(*id)) RemoveFusionPlant();
}

// The slot
// ---------------------------------------------------------------------------------------------------------------

void FusionPlantSlotController::Describe(Schema<FusionPlantSlotController>& schema) {
  schema.Field("plantCard", &FusionPlantSlotController::plantCard)
      .Field("fusionLinkImg", &FusionPlantSlotController::fusionLinkImg)
      .Field("fusionLinkSprites", &FusionPlantSlotController::fusionLinkSprites)
      .Handler("OnClickRemove", &FusionPlantSlotController::OnClickRemove);
}

void FusionPlantSlotController::AddPlant(const std::shared_ptr<PlantData>& plant) {
  plantData = plant;
  plantCard->SetActive(true);
  HighLightLink();
  plantCard->Init(plant, {}, {});
}

void FusionPlantSlotController::RemovePlant() {
  plantData = nullptr;
  // So that clearing the slots later sends nothing for a plant that has left.
  plantCard->SetPlantData(nullptr);
  // Disabling the card also ends its subscription.
  plantCard->SetActive(false);
  DisableHighLightLink();
}

// The card sends the removal, or nothing when it has no plant. Hiding the card is left to
// RemovePlant.
void FusionPlantSlotController::DeselectCard() {
  plantCard->OnClickDeselectCard();
  plantData = nullptr;
  DisableHighLightLink();
}

void FusionPlantSlotController::HighLightLink() {
  // Sprite 1 is the highlighted link and sprite 0 the plain one. If the sprite is not there, the
  // picture stays as it was.
  if (fusionLinkSprites.size() > 1) fusionLinkImg->SetPicture(fusionLinkSprites[1]);
}

void FusionPlantSlotController::DisableHighLightLink() {
  if (!fusionLinkSprites.empty()) fusionLinkImg->SetPicture(fusionLinkSprites[0]);
}

void FusionPlantSlotController::OnClickRemove() {
  // The controller must be among the slot's parents; otherwise the tap does nothing.
  if (const auto controller = GetNode().GetInParents<FusionPlantController>()) controller->OnClickRemoveCard(*this);
}

}  // namespace qm
