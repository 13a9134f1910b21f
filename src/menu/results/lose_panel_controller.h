#pragma once

#include "battle/battle_links.h"
#include "menu/results/result_panel.h"

namespace qm {

struct EndGameData;

/// Mourns a lost lane battle, in which every plant counts as dead. Its interstitials share the pause panel's counter.
class LosePanelController : public ResultPanel, public BattleLosePanel {
 public:
  static void Describe(Schema<LosePanelController>& schema);

  LosePanelController() : ResultPanel(AdsFullPosition::pausepopup) {}

  void SetupData(std::vector<Ref<PlantController>> plants) override;
  /// Sends a result, and ignores the answer.
  static void EndPvE(const EndGameData& result);

 private:
  Routine Mourn(std::vector<Ref<PlantController>> plants);

  Ref<Node> tapLayer;
};

}  // namespace qm
