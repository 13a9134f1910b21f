#pragma once

#include "engine/async/task.h"
#include "menu/shell/menu_screens.h"

namespace qm {

class ChestCraftController;
class StateMachine;

/// The crafting room: a chest tab and an orb-box tab, each a crafting screen of its own.
class CraftingZoom : public CraftingScreen {
 public:
  static void Describe(Schema<CraftingZoom>& schema);

  void OnClickChestCraftTab() override;
  void OnClickBoxCraftTab() override;

 private:
  void OnEnable() override;
  void OnStart() override;
  Task<> LoadFarmStorage();

  Ref<Node> boxLabel, chestLabel;
  Ref<StateMachine> roomState;
  Ref<ChestCraftController> chestCraft, boxCraft;
};

}  // namespace qm
