#pragma once

#include "data/records/plants/plant_data.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace qm {

class LobbyController;
class LobbyPlantController;

enum class SlotState { Selected, Emty, Filled };

/// One plant slot of a lineup editor. It always holds a figure, which an empty slot hides, and its highlight shows
/// while it is empty or another slot's plant hovers over it.
class LobbySlotController : public Component, public DropHandler, public HoverHandler {
 public:
  static void Describe(Schema<LobbySlotController>& schema);

  void SetupData(std::shared_ptr<PlantData> plantData);
  void RemovePlant();
  /// By its state.
  void ShowHightLight() const { SetHighLightActive(currentState == SlotState::Emty); }
  void SetHighLightActive(bool status) const { slotHighLightGo->SetActive(status); }

  /// Empty for an empty slot.
  const std::string& GetID() const { return plantId; }
  int SlotIndex() const { return slotIndex; }
  SlotState CurrentState() const { return currentState; }
  LobbyController& Editor() const;
  const Ref<LobbyPlantController>& GetCurPlantOnSlot() const { return curPlantOnSlot; }
  void SetCurPlantOnSlot(Ref<LobbyPlantController> lobbyPlant) { curPlantOnSlot = std::move(lobbyPlant); }
  /// Exchanges what the two slots hold; the figures are yet to be moved.
  void ExchangeWith(LobbySlotController& other);

  void OnDrop(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent&) override { ShowHightLight(); }

 private:
  int slotIndex = 0;
  Ref<LobbyController> lobbyController;
  Ref<Node> slotHighLightGo;
  Ref<LobbyPlantController> curPlantOnSlot;

  std::string plantId;
  SlotState currentState = SlotState::Emty;
};

/// Takes the plant that is dropped on it out of the lineup. It shows only during a drag.
class DropPlantBox : public Component, public DropHandler {
 public:
  void OnDrop(const PointerEvent& event) override;
};

}  // namespace qm
