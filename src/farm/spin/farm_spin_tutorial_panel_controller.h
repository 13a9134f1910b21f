#pragma once

#include "farm/spin/farm_spin_controller.h"

namespace qm {

class Button;

/// The wheel for a player who has not yet seen an attack outcome: it may open with an introduction, and explains the
/// first shield, trap, steal and attack on a panel that pauses the farm until its button is tapped. Each explanation
/// is counted as seen when it is shown. The first steal and attack lead to a guided raid.
class FarmSpinTutorialPanelController : public FarmSpinController {
 public:
  static void Describe(Schema<FarmSpinTutorialPanelController>& schema);

  static constexpr int kIntroLesson = 211;
  static constexpr int kStealLesson = 212;
  static constexpr int kSpinTurnLesson = 213;
  static constexpr int kTrapLesson = 214;
  static constexpr int kWaterLesson = 215;
  static constexpr int kShieldLesson = 216;
  static constexpr int kAttackLesson = 218;

  void OnLoadFarmLoading();
  /// The introduction's own button: it is seen once.
  void OnCloseIntro();

 protected:
  Task<> StartStep() override;
  Routine ClaimReward(std::shared_ptr<FarmSpinResponseData> answer) override;

 private:
  /// Pauses on the explanation above the button, whose tap runs `claim`; once seen, claims at once.
  void ExplainOnce(int lesson, const Ref<Button>& button, Action claim);
  void ExplainRaid(int lesson, const Ref<Button>& button, std::shared_ptr<FarmSpinResponseData> answer);
  Routine GoToRaid(std::string type);
  void OnDestroy() override;

  Ref<Node> introPanel;
  Ref<Button> stealItemBtn, attackItemBtn, shieldItemBtn, trapItemBtn;
};

}  // namespace qm
