/*
 * Variants of the small plant card that redraw themselves when a message reports a change to their
 * plant. The list card listens only while it is enabled, the detail card from its start on.
 */
#include "cards/plant_cards.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(PlantCard);
QM_COMPONENT(PlantCardController);
QM_COMPONENT(PlantCardInPlantDetail);

void PlantCardController::Describe(Schema<PlantCardController>& schema) {
  schema.Base<PlantUI>().Field("tickGo", &PlantCardController::tickGo);
}

// Changes sent while the card is disabled are missed, so it has to be given its plant again if it
// must be current.
void PlantCardController::OnEnable() { Bus().AddSubcriber(ObserverMessageType::OnChangePlantDataMenu, this); }

void PlantCardController::OnDisable() { Bus().RemoveSubcriber(ObserverMessageType::OnChangePlantDataMenu, this); }

void PlantCardInPlantDetail::Describe(Schema<PlantCardInPlantDetail>& schema) {
  schema.Base<PlantUI>()
      .Field("pveTag", &PlantCardInPlantDetail::pveTag)
      .Field("pvpTag", &PlantCardInPlantDetail::pvpTag)
      .Field("farmTag", &PlantCardInPlantDetail::farmTag)
      .Field("hasCheckStrategic", &PlantCardInPlantDetail::hasCheckStrategic);
}

// Handle does not look at the message type, so both types must carry the plant's id first and its
// record second.
void PlantCardInPlantDetail::OnStart() {
  Bus().AddSubcriber(ObserverMessageType::OnChangePlantDataMenu, this);
  Bus().AddSubcriber(ObserverMessageType::OnChangeOrb, this);
}

void PlantCardInPlantDetail::InitCard(std::shared_ptr<PlantData> plant) {
  Init(std::move(plant), {}, {});
  // The argument has been moved into the card by now, so the check reads the stored plant.
  if (hasCheckStrategic) CheckPlantInStrategic(*plantData);
}

void PlantCardInPlantDetail::CheckPlantInStrategic(const PlantData& plant) {
  // A dead plant shows no tag, wherever its record places it; a living one can show several at
  // once.
  pveTag->SetActive(plant.IsLive() && plant.inStrategicPVE);
  pvpTag->SetActive(plant.IsLive() && plant.HasInPvpStrategic());
  farmTag->SetActive(plant.IsLive() && plant.inFarm);
}

}  // namespace qm
