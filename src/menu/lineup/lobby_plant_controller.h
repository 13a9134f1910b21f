#pragma once

#include "cards/plant_figure.h"
#include "core/message_manager.h"
#include "engine/ui/pointer_events.h"

namespace qm {

class Canvas;
class DropPlantBox;
class LobbySlotController;

/// The figure in a slot of a lineup editor, which the player drags to another slot or out of the lineup. The pointer
/// takes hold of its skeleton's node, so the hidden figure of an empty slot cannot be dragged.
class LobbyPlantController : public PlantFigure, public DragHandler, public IMessageHandle {
 public:
  static void Describe(Schema<LobbyPlantController>& schema);

  /// Empty before the first plant.
  std::string GetID() const { return GetPlantData() ? GetPlantData()->id : ""; }
  LobbySlotController& Slot() const;
  int GetSlotIndex() const;

  void RemovePlantFromTheSlot();
  void SetNewParent(Ref<LobbySlotController> parent) { curSlot = std::move(parent); }
  /// The two figures change slots, and the slots their states.
  void SwapParent(LobbyPlantController& plant);
  /// Goes to the middle of its slot.
  void ChangePosition();
  void OnClickPlant();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent&) override { isdrag = true; }
  void OnEndDrag(const PointerEvent&) override { EndDrag(); }
  void Handle(const Message& message) override;

 private:
  void FindSlot();
  void OnCreate() override;
  void OnDisable() override;
  void Update() override;
  void EndDrag();

  Ref<DropPlantBox> dropPlantBox;
  Ref<LobbySlotController> curSlot;
  bool isdrag = false;
  /// Lifts the plant above the other slots for the time of a drag.
  Ref<Canvas> canvasSelf;
};

}  // namespace qm
