#pragma once

#include "engine/animation/state_machine.h"

namespace qm {

class CraftingScreen;
class FusionRoom;

/// The laboratory: the rooms that the player may enter, and those still to come. Its rooms are screens of the menu of
/// their own; the laboratory only leads to them.
class LaboratoryTab : public State {
 public:
  static void Describe(Schema<LaboratoryTab>& schema);

  void OnClickFusionRoom();
  void OnClickCraftingRoom();
  void OnClickPetHatch();
  void BackToLabRoom();
  /// A room that is not open yet.
  void OnClickOtherRoom();

 private:
  void OnEnable() override;

  // Where the layout puts the rooms; the laboratory reaches them through the menu.
  Ref<FusionRoom> fusionRoom;
  Ref<CraftingScreen> craftingRoom;
  /// The laboratory's own machine, whose state "LabRoom" is the overview.
  Ref<StateMachine> rooms;
};

}  // namespace qm
