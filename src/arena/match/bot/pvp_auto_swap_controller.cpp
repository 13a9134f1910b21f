/*
 * Answers a plot's swap message by handing the swapper that plot and the one GetPlotHasMaxHeal
 * picks for it. It subscribes at start only if the match's tuning has swapping on.
 */
#include "arena/match/bot/pvp_auto_swap_controller.h"

#include "arena/match/pvp_game_play_controller.h"
#include "battle/plants/plant_swapper_controller.h"
#include "battle/plants/plot_controller.h"
#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(PvpAutoSwapController);

void PvpAutoSwapController::Describe(Schema<PvpAutoSwapController>& schema) {
  schema.Field("swapper", &PvpAutoSwapController::swapper).Field("swapCount", &PvpAutoSwapController::swapCount);
}

void PvpAutoSwapController::OnStart() {
  const Ref<PvpGamePlayController>& match = PvpGamePlayController::Instance();
  if (match && match->BotModeOfMatch().isswap) {
    Bus().AddSubcriber(ObserverMessageType::AutoPvp_SwapPlant, this);
  }
}

void PvpAutoSwapController::OnDestroy() { Bus().RemoveSubcriber(ObserverMessageType::AutoPvp_SwapPlant, this); }

void PvpAutoSwapController::Handle(const Message& message) {
  const Ref<PlotController>* plot = message.Find<Ref<PlotController>>(0);
  // A message that comes before TimeOut holds is dropped, not kept for later.
  if (!swapper || !swapper->TimeOut() || !plot || !*plot) return;
  const Ref<PlotController> weak = *plot;
  swapper->AddPlotToSwapper(weak);
  weak->MarkSwap();
  // The weak plot is already added and marked when its partner is looked up.
  swapper->AddPlotToSwapper(swapper->GetPlotHasMaxHeal(weak->GetId()));
}

}  // namespace qm
