#pragma once

#include "menu/lineup/lobby_controller.h"
#include "menu/lineup/plant_card_list_controller.h"

namespace qm {

/// The plants that an arena mode admits: those of its rarity, or all in the free mode, and none on the farm.
class PvpPlantCardListController : public PlantCardListController {
 public:
  static void Describe(Schema<PvpPlantCardListController>& schema);

  void ShowPlantCardList(std::shared_ptr<StrategicData> lineup, std::string mode);
  void UpdatePlantList() override;
  /// 3, 4 or 5 for the rare, mythic and legend modes; 0, which admits every rarity, for any other name.
  static int GetRarity(std::string_view mode);

 private:
  std::string pvpMode;
};

/// The lineup editor of an arena mode. It edits the lobby's own record of the mode's lineup, which the server keeps
/// beside the lane battle's.
class PvpLobbyPanelController : public LobbyController {
 public:
  static void Describe(Schema<PvpLobbyPanelController>& schema);

  /// Opens on the lineup, with every slot emptied first so that no other mode's plant stays in view. The callback runs
  /// when the editor closes.
  Task<> InitLobbyPvp(int tabIndex, std::shared_ptr<StrategicData> lineup, std::string mode, Action onComplete);
  void ShowPlantCardList() override;

 private:
  Ref<PvpPlantCardListController> pvpPlantCardList;
  std::string pvpMode;
};

}  // namespace qm
