/*
 * Shows an orb beside the orb it would become, with the cost and the chance, and sends the evolve
 * request. InitData must come first: it stores the orb and the action, then waits for the
 * condition that the later steps read. A tap goes through the base class's checks and payment to
 * EvolutionAsync, whose reader of the answer updates the database, and the base then calls one of
 * the two effect methods.
 */
#include "progression/evolution/evolve_orb_panel_controller.h"

#include "cards/orb_cards.h"
#include "core/audio_controller.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "progression/cards/storage_cards.h"
#include "progression/evolution/evolve_rules.h"
#include "ui/buttons.h"

namespace qm {
QM_COMPONENT(EvolveOrbPanelController);

void EvolveOrbPanelController::Describe(Schema<EvolveOrbPanelController>& schema) {
  using Self = EvolveOrbPanelController;
  schema.Base<EvolvePanelBase>().Field("currentOrbCard", &Self::currentOrbCard);
  schema.Field("nextOrbCard", &Self::nextOrbCard).Field("successOrbCard", &Self::successOrbCard);
  schema.Field("currentStatsUI", &Self::currentStatsUI).Field("nextStatsUI", &Self::nextStatsUI);
}

Task<> EvolveOrbPanelController::InitData(std::shared_ptr<OrbData> currOrbData, OnSuccess callback) {
  currentOrbData = std::move(currOrbData);
  evolSuccessCallback = std::move(callback);
  currentOrbCard->InitCard(currentOrbData, {}, {});

  ShowCover(true);
  conditionData = co_await GetEvolCondition(currentOrbData->Id());
  if (conditionData) {
    ShowCover(false);
    if (conditionData->gold > 0) co_await InitConditionUI(conditionData);
  }
  // The current orb's stats are drawn even without a condition; the cover then stays up and the
  // next orb is not drawn.
  currentStatsUI->InitData(*currentOrbData);
  if (!conditionData) co_return;
  nextStatsUI->InitData(*conditionData->orb);
  nextOrbCard->InitCard(conditionData->orb, {}, {});
  nextOrbCard->SetActive(true);
}

Task<std::shared_ptr<EvolveOrbConditionData>> EvolveOrbPanelController::GetEvolCondition(std::string orbId) {
  // Naming the orb member makes a condition without an orb come back as null, so InitData can use
  // the orb after testing the condition alone.
  return GetCondition(Subdirectory::OrbEvolution / orbId / "condition", &EvolveOrbConditionData::orb);
}

Task<> EvolveOrbPanelController::InitConditionUI(std::shared_ptr<EvolveOrbConditionData> condition) {
  gold = condition->gold;
  ShowSuccessRate(condition->rate);
  bool enough = ShowGold(gold);
  // The materials are awaited whatever the gold says, so their rows are drawn even when the gold
  // falls short.
  enough &= co_await ShowMaterials(condition->material);
  evolBtn->SetInteractable(enough);
}

void EvolveOrbPanelController::OnClickEvolve() {
  // The action may run later, from the gem conversion panel, when this panel may be gone; the Ref
  // then tests false and no request leaves.
  OnClickEvolveEquipment(currentOrbData->star, gold, [self = Ref(this)] {
    if (self) self->EvolutionAsync();
  });
}

Task<> EvolveOrbPanelController::EvolutionAsync() {
  if (!conditionData) co_return;
  // Booked as it was when the request left, whatever becomes of the panel.
  const OnSuccess callback = evolSuccessCallback;
  co_await RequestEvolution(Subdirectory::OrbEvolutionV2 / currentOrbData->Id(), gold, conditionData->material, "",
                            [callback](const std::string& text) -> std::optional<bool> {
                              const auto answer = ReadAnswer<EvolveOrbResponseData>(text);
                              // Nothing is booked for an unreadable answer or a refusal without
                              // data. A refusal that carries data goes on and is judged by its
                              // orb.
                              if (!answer || (answer->Refused() && !answer->data)) return std::nullopt;
                              const auto& data = answer->data;
                              // An answer without an orb, or with an orb whose id is empty, is a
                              // lost roll: the cost is still booked, but the callback does not
                              // run.
                              if (!data || !data->orb || data->orb->Id().empty()) return false;
                              // The records are stored before the callback runs, so whoever it
                              // tells finds the new orb in the database.
                              Database().UpdateOrb(data->orb);
                              if (data->hero && !data->hero->id.empty()) Database().UpdatePlant(data->hero);
                              if (callback) callback(data);
                              return true;
                            });
}

void EvolveOrbPanelController::OnEvolSuccessFx() {
  // Draws the orb that came with the condition, not the one in the answer. EvolutionAsync has made
  // sure that there is a condition.
  successOrbCard->InitCard(conditionData->orb, {}, {});
  PlayResult(true, successOrbCard->GetNode());
}

void EvolveOrbPanelController::OnEvolFailFx() {
  successOrbCard->InitCard(currentOrbData, {}, {});
  PlayResult(false, successOrbCard->GetNode());
}

}  // namespace qm
