#pragma once

#include "progression/evolution/evolve_panel_base.h"
#include "progression/evolution/evolve_records.h"

namespace qm {

class OrbCardInStorage;
class OrbStatsUI;

/// Raises an orb by one star, for gold and crystals; the server rolls for success. Opened by the orb selector and the
/// orb storage tab, which learn of the result through the action they hand in. Whatever the roll, the cost is booked;
/// a request that fails closes the panel and books nothing.
class EvolveOrbPanelController : public EvolvePanelBase {
 public:
  using OnSuccess = std::function<void(std::shared_ptr<EvolveOrbResponseData>)>;

  static void Describe(Schema<EvolveOrbPanelController>& schema);

  Task<> InitData(std::shared_ptr<OrbData> currOrbData, OnSuccess evolSuccessCallback);
  void OnClickEvolve() override;

 private:
  Task<std::shared_ptr<EvolveOrbConditionData>> GetEvolCondition(std::string orbId);
  Task<> InitConditionUI(std::shared_ptr<EvolveOrbConditionData> condition);
  Task<> EvolutionAsync();
  void OnEvolSuccessFx() override;
  void OnEvolFailFx() override;

  Ref<OrbCardInStorage> currentOrbCard, nextOrbCard, successOrbCard;
  Ref<OrbStatsUI> currentStatsUI, nextStatsUI;

  std::shared_ptr<OrbData> currentOrbData;
  OnSuccess evolSuccessCallback;
  std::shared_ptr<EvolveOrbConditionData> conditionData;
  int gold = 0;
};

}  // namespace qm
