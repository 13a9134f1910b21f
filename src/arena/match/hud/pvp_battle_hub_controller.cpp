/*
 * Narrows the messages of the shared hub to the heals of one arena side. A message of another
 * type, or a heal of the other side, ends here and does not reach the base class.
 */
#include "arena/match/hud/pvp_battle_hub_controller.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(PvpBattleHubController);

void PvpBattleHubController::Describe(Schema<PvpBattleHubController>& schema) {
  schema.Base<BattleHubController>().Field("playerId", &PvpBattleHubController::playerId);
}

void PvpBattleHubController::Handle(const Message& message) {
  const bool isHeal = message.type == ObserverMessageType::OnUseSkill_HealAll ||
                      message.type == ObserverMessageType::OnUseSkill_HealSingle;
  // The first argument names the healing side; a message without an int there is dropped.
  const int* healer = message.Find<int>(0);
  if (!isHeal || !healer || !IsMatchPlantId(*healer)) return;
  BattleHubController::Handle(message);
}

void PvpBattleHubController::OnDestroy() {
  for (const ObserverMessageType topic :
       {ObserverMessageType::OnUpdateMana, ObserverMessageType::OnUseSkill_FarmRegenMana,
        ObserverMessageType::OnUseSkill_HealSingle, ObserverMessageType::OnUseSkill_HealAll}) {
    Bus().RemoveSubcriber(topic, this);
  }
}

}  // namespace qm
