/*
 * Runs the exchange of plants between two plots. A press offers the plots, a tapped plot comes
 * back through `AddPlotToSwapper`, and the second one triggers the exchange, clears the markers
 * and starts the countdown. `tmpPlot` holds the first choice between the two calls, and
 * `tmpSwapTime` holds the seconds that `TimeOut` reads.
 */
#include "battle/plants/plant_swapper_controller.h"

#include "battle/plants/plant_controller.h"
#include "core/audio_controller.h"
#include "core/message_manager.h"
#include "core/smart_pool.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr int kSwapTutorial = 106;
constexpr int kTutorialDelayMs = 1500;

}  // namespace

QM_COMPONENT(PlantSwapperController);

void PlantSwapperController::Describe(Schema<PlantSwapperController>& schema) {
  schema.Field("plots", &PlantSwapperController::plots)
      .Field("swapTimeTxt", &PlantSwapperController::swapTimeTxt)
      .Field("SwapBtnState", &PlantSwapperController::SwapBtnState)
      .Field("swapFx", &PlantSwapperController::swapFx)
      .Field("swapSfx", &PlantSwapperController::swapSfx)
      .Handler("OnClickSwapper", &PlantSwapperController::OnClickSwapper)
      .Handler("OnReturnNormalState", &PlantSwapperController::OnReturnNormalState)
      .AfterRead(&PlantSwapperController::ClaimPlots);
}

void PlantSwapperController::ClaimPlots() {
  // Gives each plot its way back here: `SelectPlot` calls the swapper through this reference.
  for (const Ref<PlotController>& plot : plots) plot->SetSwapper(this);
}

Task<> PlantSwapperController::Introduce() {
  // Both conditions must hold to hide the button: in chapter 1, a next level of 5 hides it and 6
  // keeps it.
  if (User().nextChapter <= 1 && User().nextLevel < UNLOCK_LEVEL) co_return SetActive(false);
  if (!Data().HasCompleteTutorial(kSwapTutorial) && !Data().isPvP) {
    co_await Delay(kTutorialDelayMs);
    Bus().SendMessage(ObserverMessageType::OnSwapHeroTutorial);
  }
  SwapBtnState->ChangeState("Off");
}

void PlantSwapperController::OnClickSwapper() {
  SwapBtnState->ChangeState("On");
  for (const Ref<PlotController>& plot : plots) plot->InitPlotState();
}

void PlantSwapperController::OnReturnNormalState() {
  SwapBtnState->ChangeState("Off");
  tmpPlot = nullptr;
  SetAllNormalState();
}

void PlantSwapperController::AddPlotToSwapper(Ref<PlotController> plot) {
  if (!tmpPlot) {
    tmpPlot = std::move(plot);
    return;
  }
  // Emptied as it is read, so the next plot to come in counts as a first choice again.
  const Ref<PlotController> first = std::exchange(tmpPlot, nullptr);
  // Each plot was checked at its own tap, but the first plant may have died since.
  if (first->CanSwap() && plot->CanSwap()) Exchange(*first, *plot);
  SetAllNormalState();
  // Ends a countdown that is still running, so that two never decrement `tmpSwapTime` together.
  StopAllRoutines();
  StartRoutine(CoolDown());
  Bus().SendMessage(ObserverMessageType::Change_Plant_Position);
}

void PlantSwapperController::Exchange(PlotController& first, PlotController& second) const {
  // Kept in a reference of its own, because the next line overwrites the first plot's plant.
  // Either plant may be null, in which case the other one just moves to the empty plot.
  const Ref<PlantController> moved = first.GetPlant();
  first.AddPlant(second.GetPlant());
  second.AddPlant(moved);
  for (const PlotController* plot : {&first, &second}) Pools().Spawn(swapFx, plot->Position());
  Audio().PlaySfx(swapSfx);
}

Routine PlantSwapperController::CoolDown() {
  tmpSwapTime = SWAP_TIME;
  SwapBtnState->ChangeState("Cooldown");
  swapTimeTxt->SetActive(true);
  while (tmpSwapTime > 0) {
    // Decremented before it is shown: the text runs from "9s" to "0s" over ten seconds, and
    // `TimeOut` is already true during the last of them.
    swapTimeTxt->SetText(fmt::format("{}s", --tmpSwapTime));
    co_await RealSeconds(1);
  }
  swapTimeTxt->SetActive(false);
  SwapBtnState->ChangeState("Off");
}

void PlantSwapperController::SetAllNormalState() {
  for (const Ref<PlotController>& plot : plots) plot->SetNormalState();
}

void PlantSwapperController::CheckSelectedPlotState() {
  for (const Ref<PlotController>& plot : plots) plot->SetSwapIconActive(!plot->IsSelected());
}

Ref<PlotController> PlantSwapperController::GetPlotCanSwap(int id) const {
  const auto other = std::ranges::find_if(
      plots, [id](const Ref<PlotController>& plot) { return plot->GetPlant() && plot->GetId() != id; });
  // The fallback uses the id as an index, so ids must match the positions in `plots`; one out of
  // range throws.
  return other != plots.end() ? *other : plots.at(id);
}

Ref<PlotController> PlantSwapperController::GetPlotHasMaxHeal(int id) const {
  const auto health = [](const Ref<PlotController>& plot) {
    return plot->GetPlant()->GetPlantData()->stats.CurrentHP();
  };
  Ref<PlotController> healthiest = plots.at(id);
  for (const Ref<PlotController>& plot : plots) {
    // The check for a plant comes first, since `health` dereferences it.
    if (plot->GetPlant() && health(plot) > health(healthiest)) healthiest = plot;
  }
  return healthiest;
}

}  // namespace qm
