#pragma once

#include "battle/hud/battle_hub_controller.h"

namespace qm {

/// An arena side's boxes. Of the heals that the support skills announce it applies only its own side's.
class PvpBattleHubController : public BattleHubController {
 public:
  static void Describe(Schema<PvpBattleHubController>& schema);

  void Handle(const Message& message) override;
  bool IsMatchPlantId(int id) const { return id == playerId; }

 private:
  void OnDestroy() override;

  int playerId = 1;
};

}  // namespace qm
