#pragma once

#include "engine/contacts/collider.h"
#include "engine/draw/sprite.h"
#include "engine/ui/pointer_events.h"

namespace qm {

class PlantController;
class PlantSwapperController;

/// The patch of ground of one lineup slot. It takes taps only while a swap is being chosen.
class PlotController : public Component, public ClickHandler {
 public:
  static void Describe(Schema<PlotController>& schema);

  int GetId() const { return id; }
  const Ref<PlantController>& GetPlant() const { return plant; }
  /// Stands the plant here; null empties the plot.
  void AddPlant(Ref<PlantController> newPlant);
  /// Whether it is empty or its plant is alive.
  bool CanSwap() const;

  void SetSwapper(Ref<PlantSwapperController> value) { swapper = std::move(value); }
  /// For the arena's automatic opponent, which swaps each plot once.
  bool HasSwap() const { return hasSwap; }
  void MarkSwap() { hasSwap = true; }

  bool IsSelected() const { return isSelected; }
  /// A tap.
  void OnSelect();
  /// Hands the plot to the swapper, as its first or its second choice.
  void SelectPlot();

  void SetNormalState();
  /// Offers the plot.
  void InitPlotState();
  void SetSelectPlotState() { ShowMarker(true); }
  void SetDeselectPlotState() { ShowMarker(false); }
  void SetSwapIconActive(bool status) { swapIcon->SetActive(status); }

 private:
  /// A tap on its plant comes here too, and counts only while the plot is offered.
  void OnPointerClick(const PointerEvent&) override {
    if (tapArea->Enabled()) OnSelect();
  }
  void ShowMarker(bool selected);

  int id = 0;
  Ref<PlantController> plant;
  Ref<Sprite> plotSpriteRenderer;
  /// The marker when it is offered, and when it is selected.
  std::vector<Picture> plotSprites;
  Ref<Node> swapIcon;
  Ref<Collider> tapArea;
  Ref<PlantSwapperController> swapper;

  bool isSelected = false;
  bool hasSwap = false;
};

}  // namespace qm
