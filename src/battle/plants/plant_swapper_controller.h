#pragma once

#include "battle/plants/plot_controller.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/template.h"
#include "engine/services/sound.h"
#include "engine/ui/text.h"

namespace qm {

/// The hud's swap button: after a press, two tapped plots exchange their plants, and the button cools down in real
/// time. It hides itself from a player who is still in the first levels.
class PlantSwapperController : public Component {
 public:
  static constexpr int UNLOCK_LEVEL = 6;
  static constexpr int SWAP_TIME = 10;

  static void Describe(Schema<PlantSwapperController>& schema);

  void OnClickSwapper();
  /// Cancels the choice.
  void OnReturnNormalState();
  /// The second call swaps, unless one of the two plants is dead, and starts the cooldown in either case.
  void AddPlotToSwapper(Ref<PlotController> plot);
  void SetAllNormalState();
  /// Marks every plot that could be the second choice.
  void CheckSelectedPlotState();
  bool TimeOut() const { return tmpSwapTime <= 0; }

  /// The first other plot that holds a plant, or else that plot itself.
  Ref<PlotController> GetPlotCanSwap(int id) const;
  /// The plot whose plant has the most health points; the given one, which must hold a plant, wins a tie.
  Ref<PlotController> GetPlotHasMaxHeal(int id) const;

 private:
  void ClaimPlots();
  void OnStart() override { Introduce(); }
  Task<> Introduce();
  void Exchange(PlotController& first, PlotController& second) const;
  Routine CoolDown();

  /// By id.
  std::vector<Ref<PlotController>> plots;
  Ref<Text> swapTimeTxt;
  Ref<StateMachine> SwapBtnState;
  Template swapFx;
  Sound swapSfx;

  int tmpSwapTime = 0;
  Ref<PlotController> tmpPlot;
};

}  // namespace qm
