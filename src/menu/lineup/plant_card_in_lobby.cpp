/*
 * Shows one plant of the lineup list and turns taps into bus messages. Init has to bind the plant
 * before CheckPlantInStrategic binds the lineup, because the tick depends on both. Handle listens
 * to the same bus, so a removal made elsewhere, such as a drop on the box, also clears the tick.
 */
#include "menu/lineup/plant_card_in_lobby.h"

#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"

namespace qm {

QM_COMPONENT(PlantCardInLobby);

void PlantCardInLobby::Describe(Schema<PlantCardInLobby>& schema) {
  schema.Base<PlantUI>()
      .Field("infoTxt", &PlantCardInLobby::infoTxt)
      .Field("infoImg", &PlantCardInLobby::infoImg)
      .Field("infoSprites", &PlantCardInLobby::infoSprites)
      .Field("tickGo", &PlantCardInLobby::tickGo)
      .Handler("OnClickRevival", &PlantCardInLobby::OnClickRevival);
}

void PlantCardInLobby::OnStart() {
  using enum ObserverMessageType;
  // Adding is not among the topics, because the card that sends that message has already ticked
  // itself.
  for (const auto topic : {OnChangePlantDataMenu, OnRemovePlantFromStrategic, OnEquipHero}) {
    Bus().AddSubcriber(topic, this);
  }
}

void PlantCardInLobby::Init(std::shared_ptr<PlantData> plant, Action onSelect, Action onDeselect) {
  PlantUI::Init(std::move(plant), std::move(onSelect), std::move(onDeselect));
  ShowInfoButton();
}

void PlantCardInLobby::ShowInfoButton() {
  const bool alive = plantData->IsLive();
  infoTxt->SetKey(alive ? "Common/common_info" : "Common/common_revival");
  infoImg->SetPicture(infoSprites.at(alive ? 0 : 1));
}

void PlantCardInLobby::CheckPlantInStrategic(std::shared_ptr<StrategicData> lineup) {
  strategicData = std::move(lineup);
  tickGo->SetActive(HasInStrategic(*strategicData) && plantData->IsLive());
}

bool PlantCardInLobby::HasInStrategic(const StrategicData& lineup) const {
  // No mark at all counts as a member, and a mark of false does not. A mark of true counts only if
  // the lineup also lists the id, so a marked plant that is missing from `heros` gives false.
  const std::optional<bool> marked = plantData->InStrategic(lineup.type);
  // The server still marks a plant that was dropped here while it was dead.
  return !marked || (*marked && lineup.HasExistPlant(plantData->id));
}

void PlantCardInLobby::MarkPlantInStrategic(PlantData& plant, bool isMark) const {
  // The mark is kept by lineup type, so nothing can be marked before a lineup is bound.
  if (strategicData) plant.SetInStrategic(strategicData->type, isMark);
}

void PlantCardInLobby::OnClickSelectCard() {
  if (!strategicData) return;
  // A full lineup stops the tap before the tick and the message, so the card does not show a place
  // that it never got.
  if (strategicData->IsFullSlot()) return Ui().ShowTooltip(Localize("Common", "common_fullslot"));
  TickCard();
  Bus().SendMessage(ObserverMessageType::OnAddPlantToStrategic, {plantData});
}

void PlantCardInLobby::OnClickDeselectCard() {
  Bus().SendMessage(ObserverMessageType::OnRemovePlantFromStrategic, {plantData});
  DisableTickCard();
}

void PlantCardInLobby::OnClickRevival() {
  // A card filled by PlantCardListController has an action that opens the details on that list.
  // Without one, `index` counts in the menu's own plant array.
  if (onClickInforAction) return onClickInforAction();
  Menu().ShowPlantDetail(Database().GetPlantArrayInMenu(), index);
}

void PlantCardInLobby::Handle(const Message& message) {
  // This topic is handed over whole, before argument 0 is read as a plant pointer.
  if (message.type == ObserverMessageType::OnChangePlantDataMenu) return RedrawIfChanged(message);
  const auto* plant = message.Find<std::shared_ptr<PlantData>>(0);
  if (!plant || !*plant || !Shows((*plant)->id)) return;
  // A dead plant gets no tick, in line with the editor, whose PlacePlant refuses it.
  if (message.type == ObserverMessageType::OnEquipHero && (*plant)->IsLive()) {
    TickCard();
    MarkPlantInStrategic(**plant, true);
  } else if (message.type == ObserverMessageType::OnRemovePlantFromStrategic) {
    DisableTickCard();
    // A hidden card may be bound to another lineup than the one that is being edited.
    if (IsActive()) MarkPlantInStrategic(**plant, false);
  }
}

}  // namespace qm
