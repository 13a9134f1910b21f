/*
 * Keeps a slot's state, id and highlight in agreement and settles where a dragged plant lands. A
 * drop on another slot exchanges the two plants, and a drop on the box takes the plant out of the
 * lineup. Both depend on the shared `currMovePlant`, so dragging something else changes no lineup.
 */
#include "menu/lineup/lobby_slot_controller.h"

#include "core/audio_controller.h"
#include "engine/scene/component_registry.h"
#include "menu/lineup/lobby_controller.h"
#include "menu/lineup/lobby_plant_controller.h"

namespace qm {
namespace {

/// None when the pointer drags something else, such as a list.
Ref<LobbyPlantController> DraggedPlant(const PointerEvent& event) {
  return LobbyController::currMovePlant && event.dragged ? event.dragged->Get<LobbyPlantController>() : nullptr;
}

}  // namespace

QM_COMPONENT(LobbySlotController);
QM_COMPONENT(DropPlantBox);

void LobbySlotController::Describe(Schema<LobbySlotController>& schema) {
  schema.Field("slotIndex", &LobbySlotController::slotIndex)
      .Field("lobbyController", &LobbySlotController::lobbyController)
      .Field("slotHighLightGo", &LobbySlotController::slotHighLightGo)
      .Field("curPlantOnSlot", &LobbySlotController::curPlantOnSlot);
}

void LobbySlotController::SetupData(std::shared_ptr<PlantData> plantData) {
  // The id is copied before the pointer is moved into InitPlant, because `plantData` is null after
  // the move.
  plantId = plantData->id;
  curPlantOnSlot->InitPlant(std::move(plantData));
  currentState = SlotState::Filled;
  ShowHightLight();
}

void LobbySlotController::RemovePlant() {
  curPlantOnSlot->DisableSkeleton();
  plantId.clear();
  currentState = SlotState::Emty;
  ShowHightLight();
}

LobbyController& LobbySlotController::Editor() const { return *lobbyController; }

void LobbySlotController::ExchangeWith(LobbySlotController& other) {
  std::swap(currentState, other.currentState);
  std::swap(plantId, other.plantId);
  // SwapParent has already exchanged the figures' slot pointers, so after this line slot and
  // figure point at each other again.
  std::swap(curPlantOnSlot, other.curPlantOnSlot);
  ShowHightLight();
  other.ShowHightLight();
}

void LobbySlotController::OnDrop(const PointerEvent& event) {
  const auto dragged = DraggedPlant(event);
  if (!dragged) return;
  if (dragged == curPlantOnSlot) return SetHighLightActive(false);
  Audio().PlayBtnAudio();
  // The record is swapped while GetSlotIndex still gives the old slot: a plant from slot 0 dropped
  // on slot 2 gives Swap(2, 0). After SwapParent both numbers would be 2.
  lobbyController->Swap(slotIndex, dragged->GetSlotIndex());
  dragged->SwapParent(*curPlantOnSlot);
  LobbyController::currMovePlant = nullptr;
}

void LobbySlotController::OnPointerEnter(const PointerEvent&) {
  const auto& dragged = LobbyController::currMovePlant;
  if (dragged && dragged != curPlantOnSlot) SetHighLightActive(true);
}

void DropPlantBox::OnDrop(const PointerEvent& event) {
  if (const auto dragged = DraggedPlant(event)) {
    LobbyController& editor = dragged->Slot().Editor();
    Audio().PlayDropAudio();
    editor.ShowPlantCardList();
    dragged->RemovePlantFromTheSlot();
    // The editor refreshes the power only for a removal it carries out, so it is refreshed here
    // for one that it passes over.
    editor.UpdateTeamPower();
  }
  SetActive(false);
}

}  // namespace qm
