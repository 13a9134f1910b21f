/*
 * Holds one plot's plant and its marker during a swap. `InitPlotState` opens the plot to taps, a
 * tap marks it and passes it to the swapper, and `SetNormalState` closes it again. `SetSwapper`
 * must come before the first selection, since `SelectPlot` uses the swapper unchecked.
 */
#include "battle/plants/plot_controller.h"

#include "battle/plants/plant_controller.h"
#include "battle/plants/plant_swapper_controller.h"
#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(PlotController);

void PlotController::Describe(Schema<PlotController>& schema) {
  schema.Field("id", &PlotController::id)
      .Field("plant", &PlotController::plant)
      .Field("plotSpriteRenderer", &PlotController::plotSpriteRenderer)
      .Field("plotSprites", &PlotController::plotSprites)
      .Field("swapIcon", &PlotController::swapIcon)
      .Field("tapArea", &PlotController::tapArea);
}

void PlotController::AddPlant(Ref<PlantController> newPlant) {
  plotSpriteRenderer->GetNode().SetAsFirstSibling();
  plant = std::move(newPlant);
  if (!plant) return;
  plant->GetNode().SetParent(GetNode());
  // Set after the new parent, because the zero is relative to it.
  plant->GetNode().SetLocalPosition(Vec3(0));
}

bool PlotController::CanSwap() const { return !plant || plant->IsLive(); }

void PlotController::OnSelect() {
  if (isSelected) return SetDeselectPlotState();
  if (CanSwap()) SelectPlot();
}

void PlotController::SelectPlot() {
  // Marked before the swapper is called: `CheckSelectedPlotState` reads the mark, and a second
  // choice makes the swapper reset all markers.
  SetSelectPlotState();
  swapper->CheckSelectedPlotState();
  swapper->AddPlotToSwapper(this);
}

void PlotController::SetNormalState() {
  ShowMarker(false);
  // Must follow `ShowMarker`, which switches the sprite on.
  plotSpriteRenderer->SetActive(false);
  tapArea->SetEnabled(false);
}

void PlotController::InitPlotState() {
  ShowMarker(false);
  tapArea->SetEnabled(true);
}

void PlotController::ShowMarker(bool selected) {
  isSelected = selected;
  SetSwapIconActive(false);
  plotSpriteRenderer->SetPicture(plotSprites.at(selected ? 1 : 0));
  plotSpriteRenderer->SetActive(true);
}

}  // namespace qm
