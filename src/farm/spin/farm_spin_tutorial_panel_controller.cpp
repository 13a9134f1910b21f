/*
 * Pays out a spin's reward and puts a lesson before the first of some kinds. ClaimReward picks the
 * path by the reward's type: shields and traps go through ExplainOnce, steals and attacks through
 * ExplainRaid, while spin turns and water are paid at once and their lessons merely marked. An
 * explanation sets the global time scale to 0, so each tap handler begins by setting it back to 1.
 */
#include "farm/spin/farm_spin_tutorial_panel_controller.h"

#include "core/smart_pool.h"
#include "data/data_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "farm/farming_manager.h"
#include "farm/spin/spin_widgets.h"
#include "farm/ui/farming_resource_controller.h"
#include "farm/ui/item_board_controller.h"

namespace qm {
namespace {

constexpr int kIntroMilliseconds = 300;
constexpr double kBeforeClaim = 0.2;
constexpr double kBeforeRaid = 0.75;
constexpr char kRaidPicker[] = "FarmLoading";

void CompleteOnce(int lesson) {
  if (!Data().HasCompleteTutorial(lesson)) Data().CompleteTutorial(lesson);
}

}  // namespace

QM_COMPONENT(FarmSpinTutorialPanelController);

void FarmSpinTutorialPanelController::Describe(Schema<FarmSpinTutorialPanelController>& schema) {
  using Self = FarmSpinTutorialPanelController;
  schema.Base<FarmSpinController>().Field("introPanel", &Self::introPanel);
  schema.Field("stealItemBtn", &Self::stealItemBtn).Field("attackItemBtn", &Self::attackItemBtn);
  schema.Field("shieldItemBtn", &Self::shieldItemBtn).Field("trapItemBtn", &Self::trapItemBtn);
  schema.Handler("OnLoadFarmLoading", &Self::OnLoadFarmLoading).Handler("OnCloseIntro", &Self::OnCloseIntro);
}

Task<> FarmSpinTutorialPanelController::StartStep() {
  co_await FarmSpinController::StartStep();
  // Asked after the base step, which runs whether or not the introduction is still due.
  if (Data().HasCompleteTutorial(kIntroLesson)) co_return;
  co_await Delay(kIntroMilliseconds);
  introPanel->SetActive(true);
}

void FarmSpinTutorialPanelController::OnCloseIntro() {
  CompleteOnce(kIntroLesson);
  introPanel->SetActive(false);
}

void FarmSpinTutorialPanelController::OnLoadFarmLoading() {
  // The scale is global and may be 0 from an explanation, so it is restored before the picker
  // loads.
  Time::SetScale(1);
  Scenes::LoadAlone(kRaidPicker);
}

// A panel that goes while the farm is paused leaves it running.
void FarmSpinTutorialPanelController::OnDestroy() {
  if (Time::Scale() == 0) Time::SetScale(1);
}

// The claim has to restore the time scale and hide the explanation itself, as the one from
// ClaimReward does. When the lesson is already done, those two steps change nothing.
void FarmSpinTutorialPanelController::ExplainOnce(int lesson, const Ref<Button>& button, Action claim) {
  if (Data().HasCompleteTutorial(lesson)) return claim();
  Data().CompleteTutorial(lesson);
  button->GetNode().Parent()->SetActive(true);
  button->onClick.Connect(this, std::move(claim));
  Time::SetScale(0);
}

void FarmSpinTutorialPanelController::ExplainRaid(int lesson, const Ref<Button>& button,
                                                  std::shared_ptr<FarmSpinResponseData> answer) {
  // Both paths below leave the wheel for the raid picker, so no further automatic spin may follow.
  isAutoSpin = false;
  // Stored before either path loads the picker, so that the answer is in Data by then.
  Data().SaveFarmSpinResponseData(answer);
  if (Data().HasCompleteTutorial(lesson)) {
    SpawnRewardFx(answer->reward.type);
    Scenes::LoadAlone(kRaidPicker);
    return;
  }
  button->GetNode().Parent()->SetActive(true);
  Data().SetFarmSpinTut();
  Data().CompleteTutorial(lesson);
  // The type is copied into the handler, which runs at the tap, long after this method has
  // returned.
  button->onClick.Connect(this, [this, type = answer->reward.type] {
    Time::SetScale(1);
    StartRoutine(GoToRaid(type));
  });
  Time::SetScale(0);
}

// Takes the type by value, so that the string belongs to the routine and outlasts its wait.
Routine FarmSpinTutorialPanelController::GoToRaid(std::string type) {
  const Ref<Node> picture = SpawnRewardFx(type);
  co_await Seconds(kBeforeRaid);
  Pools().Despawn(picture);
  Scenes::LoadAlone(kRaidPicker);
}

Routine FarmSpinTutorialPanelController::ClaimReward(std::shared_ptr<FarmSpinResponseData> answer) {
  co_await Seconds(kBeforeClaim);
  const std::string type = answer->reward.type;
  const int amount = answer->reward.amount;
  FarmingManager& farm = Farm();
  if (type == "spinTurn") {
    CompleteOnce(kSpinTurnLesson);
    farm.AddSpinTurn(amount);
    // Read after the turns are added, so that the battery shows the new total.
    batteryProgressBar->AddAndUpdateSpinTurn(static_cast<float>(farm.GetSpinTurn()));
    FlyReward(type, batteryProgressBar->GetSpinIconPosition(), false);
  } else if (type == "shield" || type == "trap") {
    const bool shield = type == "shield";
    const Ref<Button>& button = shield ? shieldItemBtn : trapItemBtn;
    // Amount and button are captured by copy, because the tap may come after this routine has
    // ended. The farm is likewise looked up again at the tap.
    ExplainOnce(shield ? kShieldLesson : kTrapLesson, button, [this, shield, amount, button] {
      Time::SetScale(1);
      button->GetNode().Parent()->SetActive(false);
      FarmingManager& manager = Farm();
      FlyReward(shield ? "shield" : "trap",
                shield ? manager.itemBoard->GetShieldIconPosition() : manager.itemBoard->GetTrapIconPosition(), true);
      if (shield) {
        manager.AddShield(amount);
      } else {
        manager.AddTrap(amount);
      }
    });
  } else if (type == "water") {
    FlyReward(type, farm.farmingResource->GetWaterIconPosition(), false);
    farm.AddWater(amount);
    CompleteOnce(kWaterLesson);
  } else if (type == "steal") {
    ExplainRaid(kStealLesson, stealItemBtn, answer);
  } else if (type == "attack") {
    ExplainRaid(kAttackLesson, attackItemBtn, answer);
  }
}

}  // namespace qm
