/*
 * Fills a plant's card and reports taps on it. The tap goes out through a static signal, so the
 * card holds no link to its listener, which answers by unticking the card chosen before.
 */
#include "farm/planting/plant_card_in_farming.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(PlantCardInFarming);

void PlantCardInFarming::Describe(Schema<PlantCardInFarming>& schema) {
  using Self = PlantCardInFarming;
  schema.Base<PlantUI>().Field("tickGo", &Self::tickGo).Field("pveTag", &Self::pveTag);
  schema.Field("pvpTag", &Self::pvpTag).Field("farmTag", &Self::farmTag);
  schema.Handler("OnClickSelectCard", &Self::OnClickSelectCard);
}

// Drawn as the base draws a card, without its revival countdown: only living plants are offered.
void PlantCardInFarming::Init(std::shared_ptr<PlantData> plant, Action, Action) {
  // The pointer is moved away here, so the marks below read the base's plantData.
  PlantUI::Init(std::move(plant), {}, {});
  const PlantData& shown = *plantData;
  pveTag->SetActive(shown.IsLive() && shown.inStrategicPVE);
  pvpTag->SetActive(shown.IsLive() && shown.HasInPvpStrategic());
  farmTag->SetActive(shown.IsLive() && shown.inFarm);
}

void PlantCardInFarming::OnClickSelectCard() {
  onClickFarmPlantCard.Emit(Ref(this));
  ShowTickCard();
}

}  // namespace qm
