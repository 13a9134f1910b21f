/*
 * Moves a slot's figure with the pointer and lets two figures trade slots. OnBeginDrag publishes
 * the figure in `currMovePlant`, OnDrag raises `isdrag`, and Update then follows the pointer until
 * EndDrag puts everything back. The drop targets call SwapParent or RemovePlantFromTheSlot, and a
 * removal goes over the bus so that the editor changes the record.
 */
#include "menu/lineup/lobby_plant_controller.h"

#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "menu/lineup/lobby_controller.h"
#include "menu/lineup/lobby_slot_controller.h"
#include "menu/lineup/plant_card_list_controller.h"

namespace qm {
namespace {

constexpr int kDraggedSortOrder = 3;

}  // namespace

QM_COMPONENT(LobbyPlantController);

void LobbyPlantController::Describe(Schema<LobbyPlantController>& schema) {
  schema.Base<PlantFigure>()
      .Field("dropPlantBox", &LobbyPlantController::dropPlantBox)
      .Handler("OnClickPlant", &LobbyPlantController::OnClickPlant)
      .AfterRead(&LobbyPlantController::FindSlot);
}

// The slot is looked up among the node's parents once the fields are read, so the figure has to be
// nested inside its slot.
void LobbyPlantController::FindSlot() { curSlot = GetNode().GetInParents<LobbySlotController>(); }

void LobbyPlantController::OnCreate() { Bus().AddSubcriber(ObserverMessageType::OnChangePet, this); }

void LobbyPlantController::OnDisable() {
  // `canvasSelf` is set only between the start and the end of a drag, so it tells whether a drag
  // was cut off by the disabling.
  if (canvasSelf) EndDrag();
}

LobbySlotController& LobbyPlantController::Slot() const { return *curSlot; }

int LobbyPlantController::GetSlotIndex() const { return curSlot->SlotIndex(); }

void LobbyPlantController::RemovePlantFromTheSlot() {
  // The cache may have taken a newer record since the slot was filled, and that is the one to be unmarked.
  const auto cached = Database().GetPlantData(GetID());
  Bus().SendMessage(ObserverMessageType::OnRemovePlantFromStrategic, {cached ? cached : GetPlantData()});
  // The slot is emptied here as well, since the editor passes over the message for a dead plant.
  curSlot->RemovePlant();
}

void LobbyPlantController::SwapParent(LobbyPlantController& plant) {
  std::swap(curSlot, plant.curSlot);
  // The slot pointers are already exchanged at this point. If this figure came from slot 0 and the
  // other from slot 2, `curSlot` is now slot 2, and ChangePosition relies on that to move each
  // figure to its new parent.
  curSlot->ExchangeWith(*plant.curSlot);
  plant.ChangePosition();
  ChangePosition();
}

void LobbyPlantController::ChangePosition() {
  GetNode().SetParent(curSlot->GetNode(), Keep::Local);
  GetNode().SetLocalPosition(Vec2(0));
}

void LobbyPlantController::OnClickPlant() {
  if (isdrag) return;
  LobbyController& editor = curSlot->Editor();
  // The list has to be shown first: showing it clears the id it last scrolled to, and Scrollto
  // then sets the new one for the coming refill.
  editor.ShowPlantCardList();
  editor.PlantCardList().Scrollto(GetID());
}

void LobbyPlantController::OnBeginDrag(const PointerEvent&) {
  LobbyController::currMovePlant = this;
  curSlot->GetNode().SetAsFirstSibling();
  canvasSelf = GetSkeleton().GetNode().Add<Canvas>();
  canvasSelf->SetSortOrder(kDraggedSortOrder);
  dropPlantBox->SetActive(true);
}

void LobbyPlantController::Update() {
  if (isdrag) GetNode().SetPosition(ScreenToWorldOf(this, Input::PointerPosition()));
}

void LobbyPlantController::EndDrag() {
  isdrag = false;
  LobbyController::currMovePlant = nullptr;
  GetNode().SetLocalPosition(Vec2(0));
  // The member is cleared as the canvas is destroyed, so a second EndDrag, for example from
  // OnDisable, finds nothing to destroy.
  if (canvasSelf) std::exchange(canvasSelf, nullptr)->DestroyComponent();
  dropPlantBox->SetActive(false);
}

void LobbyPlantController::Handle(const Message& message) {
  if (curSlot->CurrentState() != SlotState::Filled || message.Get<std::string>(0) != GetID()) return;
  const auto* petData = message.Find<std::shared_ptr<PetData>>(1);
  InitPet(petData ? *petData : nullptr);
}

}  // namespace qm
