#pragma once

#include "progression/evolution/evolve_panel_base.h"
#include "progression/evolution/evolve_records.h"

namespace qm {

class ActivePetSkillUI;
class PetCardInStorage;

/// Raises a pet by one star, for gold, crystals and farm seeds; the server rolls for success. Opened by the pet
/// selector and the pet storage tab, which learn of the evolved pet through the action they hand in. Whatever the
/// roll, the gold and crystals are booked; the seeds are read afresh from the server by the next panel.
class EvolvePetPanelController : public EvolvePanelBase {
 public:
  using OnSuccess = std::function<void(std::shared_ptr<PetData>)>;

  static void Describe(Schema<EvolvePetPanelController>& schema);

  Task<> InitData(std::shared_ptr<PetData> currPetData, OnSuccess evolSuccessCallback);
  void OnClickEvolve() override;

 private:
  Task<std::shared_ptr<EvolvePetConditionData>> GetEvolCondition(std::string petId);
  Task<> InitConditionUI(std::shared_ptr<EvolvePetConditionData> condition);
  Task<> EvolutionAsync();
  void OnEvolSuccessFx() override;
  void OnEvolFailFx() override;
  /// "ACTIVE: (...)" with the pet's stars.
  static std::string ActiveSkillLabel(int star);

  Ref<PetCardInStorage> currentPetCard, nextPetCard, successPetCard;
  Ref<Text> seedTxt;
  Ref<ActivePetSkillUI> activePetSkill1, activePetSkill2;
  Ref<Text> activeDes1, activeDes2;

  std::shared_ptr<PetData> currentPetData;
  OnSuccess evolSuccessCallback;
  std::shared_ptr<EvolvePetConditionData> conditionData;
  int gold = 0;
};

}  // namespace qm
