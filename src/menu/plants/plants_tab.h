#pragma once

#include "engine/animation/state_machine.h"
#include "engine/async/task.h"

namespace qm {

class IngamePlantTabController;
class MarketPlantTabController;

enum class PlantTab { market, ingame };

/// The tab that opens one list of the plants screen.
class PlantTabLabel : public Component {
 public:
  static void Describe(Schema<PlantTabLabel>& schema);

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

 private:
  void SetShown(bool shown);

  /// The tab's highlight.
  Ref<Node> label;
  Ref<IngamePlantTabController> tab;
};

/// Loads the plants anew, and then rests for a few seconds. A load that fails leaves the cached plants on show.
class RefreshPlantListBtnController : public Component {
 public:
  static void Describe(Schema<RefreshPlantListBtnController>& schema);

  Task<> OnClickRefresh();

 private:
  Task<> Reload();

  Ref<IngamePlantTabController> ingamePlantTab;
};

/// The menu's screen of the player's plants, with a list for all of them and one for each class.
class PlantsTab : public State {
 public:
  static void Describe(Schema<PlantsTab>& schema);

  void OnClickTab(Ref<PlantTabLabel> label);
  /// From the plants on the market back to the player's own.
  void Ingame();

 private:
  void OnEnable() override;

  PlantTab currentTab = PlantTab::ingame;
  Ref<Node> ingameLabelTab, marketLabelTab;
  Ref<PlantTabLabel> currTab;
  Ref<IngamePlantTabController> ingameTab;
  Ref<MarketPlantTabController> marketTab;
  Ref<RefreshPlantListBtnController> refreshBtn;
};

}  // namespace qm
