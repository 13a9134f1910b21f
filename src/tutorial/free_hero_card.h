#pragma once

#include "data/records/plants/plant_data.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace qm {

class PlantUI;
class StateMachine;

/// One of the player's first plants, face down until it is opened.
class FreeHeroCard : public Component {
 public:
  static void Describe(Schema<FreeHeroCard>& schema);

  void InitData(std::shared_ptr<PlantData> plant) { plantData = std::move(plant); }
  void OnClickOpenCard();
  bool IsOpenedCard() const { return isOpenedCard; }

  Signal<> onOpened;

 private:
  Ref<PlantUI> plantUI;
  Template openCardFx;
  Ref<StateMachine> cardState;

  std::shared_ptr<PlantData> plantData;
  bool isOpenedCard = false;
};

}  // namespace qm
