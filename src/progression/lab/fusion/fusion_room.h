#pragma once

#include "menu/shell/menu_screens.h"
#include "progression/lab/fusion/fusion_records.h"

namespace qm {

/// The fusion room: three tabs, for plants, orbs and pets, over the fusion table that it loads once and keeps. Its
/// tabs read the table only through the room.
class FusionRoom : public FusionScreen {
 public:
  static void Describe(Schema<FusionRoom>& schema);

  void OnClickPlantFusionTab() override;
  void OnClickOrbFusionTab() override;
  void OnClickPetFusionTab();

  /// Loads the table without the veil. An answer without data keeps the table held before.
  Task<> GetConditionDataAsync();
  /// The table held, or else loaded behind the veil; null when the load failed or another one is under way.
  Task<std::shared_ptr<FusionConditionsData>> GetConditionData();
  /// Null until the first load that succeeded.
  const std::shared_ptr<FusionConditionsData>& ConditionData() const { return conditionData; }

 private:
  void OnEnable() override;
  void OnStart() override;
  void ShowTab(const Ref<Node>& label, std::string_view state);

  Ref<Node> orbLabel, plantLabel, petsLabel;
  Ref<StateMachine> roomState;
  std::shared_ptr<FusionConditionsData> conditionData;
  bool isLoading = false;
};

}  // namespace qm
