/*
 * Shows the farm's balances, rolls them when they change and counts down to the next spin turn.
 * For gold, gems and tokens the Add and Use methods also change the user's balance, in the
 * callback they give to Roll. For water and spin turns they only draw, and the farm's own count is
 * left to the caller. InitData draws the balances and starts the countdown afresh, which looks the
 * farm's data up again as it goes.
 */
#include "farm/ui/farming_resource_controller.h"

#include "core/constants_data.h"
#include "core/scene_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_registry.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "farm/farming_manager.h"
#include "ui/balance_fx.h"

namespace qm {
namespace {

constexpr float kPulseScale = 1.4f;
constexpr float kPulseSeconds = 0.3f;

/// Gold and gems scatter and drift up to the left; water and spin turns rise straight up.
constexpr Vec3 kCoinFlight{-1, 4, 0};
constexpr Vec3 kRise{0, 4, 0};

constexpr float kCountdownPause = 0.1f;
/// The countdown stops at once above this many turns; with fewer it runs, even past the battery's ten.
constexpr int kCountdownCeiling = 60;

/// The farm's copy of this moment: a reload replaces it.
std::shared_ptr<FarmingData> CurrentFarm() {
  // Null while there is no manager or no data. The returned pointer keeps its copy alive for the
  // caller even if a reload replaces it meanwhile.
  const auto& manager = FarmingManager::Instance();
  return manager ? manager->farmingData : nullptr;
}

}  // namespace

QM_COMPONENT(FarmingResourceController);

void FarmingResourceController::Describe(Schema<FarmingResourceController>& schema) {
  using Self = FarmingResourceController;
  schema.Field("batteryTxt", &Self::batteryTxt).Field("spinTimeTxt", &Self::spinTimeTxt);
  schema.Field("waterTxt", &Self::waterTxt).Field("goldText", &Self::goldText);
  schema.Field("gemText", &Self::gemText).Field("moxaText", &Self::moxaText);
  schema.Field("batteryIcon", &Self::batteryIcon).Field("waterIcon", &Self::waterIcon);
  schema.Field("goldIcon", &Self::goldIcon).Field("gemIcon", &Self::gemIcon).Field("gMoxaIcon", &Self::gMoxaIcon);
  schema.Field("goldTemplate", &Self::goldTemplate).Field("gemTemplate", &Self::gemTemplate);
  schema.Field("spinTurnTemplate", &Self::spinTurnTemplate).Field("waterTemplate", &Self::waterTemplate);
  schema.Handler("OnBackToHome", &Self::OnBackToHome);
}

void FarmingResourceController::InitData(const FarmingData& data) {
  UpdateGoldText(User().Gold());
  UpdateGemText(User().gem);
  UpdateMoxaText(User().gmoxa);
  UpdateSpinTurnText(data.spinTurn);
  waterTxt->SetText(FormatN0(data.water));
  // The old countdown has to end first: two at once would both take from the remaining time, and
  // the clock would run too fast.
  IESpinTurnTime.Stop();
  IESpinTurnTime = StartRoutine(SpinTurnCountdown());
}

// Rolling counts
// -------------------------------------------------------------------------------------------------------

void FarmingResourceController::AddGold(int value) {
  CreateScaleFx(goldIcon);
  BalanceFx::Roll(this, User().Gold(), value, &FarmingResourceController::UpdateGoldText, {}, [this, value] {
    // The balance is read again here and not taken from the start of the roll, so that overlapping
    // changes add up. With 100 held, adding 20 and then 30 ends at 150; a remembered 100 would
    // lose one of them.
    User().SetGold(User().Gold() + value);
    UpdateGoldText(User().Gold());
  });
}

void FarmingResourceController::UseGolds(int value) {
  BalanceFx::FlyOff(this, goldTemplate, *goldIcon, kCoinFlight, BalanceFx::kCoinPictures);
  // The value is the amount spent, as a positive number: the roll gets it negated, and the
  // callback subtracts it.
  BalanceFx::Roll(this, User().Gold(), -value, &FarmingResourceController::UpdateGoldText, {}, [this, value] {
    User().SetGold(User().Gold() - value);
    UpdateGoldText(User().Gold());
  });
}

void FarmingResourceController::AddGem(int value) {
  CreateScaleFx(gemIcon);
  BalanceFx::Roll(this, User().gem, value, &FarmingResourceController::UpdateGemText, [this, value] {
    User().gem += value;
    UpdateGemText(User().gem);
  });
}

void FarmingResourceController::UseGems(int value) {
  BalanceFx::FlyOff(this, gemTemplate, *gemIcon, kCoinFlight, BalanceFx::kCoinPictures);
  BalanceFx::Roll(this, User().gem, -value, &FarmingResourceController::UpdateGemText, [this, value] {
    User().gem -= value;
    UpdateGemText(User().gem);
  });
}

void FarmingResourceController::AddGMoxa(float value) {
  CreateScaleFx(gMoxaIcon);
  BalanceFx::Roll(this, User().gmoxa, value, &FarmingResourceController::UpdateMoxaText, [this, value] {
    User().gmoxa += value;
    UpdateMoxaText(User().gmoxa);
  });
}

void FarmingResourceController::UseGMoxa(float value) {
  // Tokens have no flying picture among the templates, so spending them pulses the icon as earning
  // them does.
  CreateScaleFx(gMoxaIcon);
  BalanceFx::Roll(this, User().gmoxa, -value, &FarmingResourceController::UpdateMoxaText, [this, value] {
    User().gmoxa -= value;
    UpdateMoxaText(User().gmoxa);
  });
}

void FarmingResourceController::AddWater(int value) {
  CreateScaleFx(waterIcon);
  if (const auto farm = CurrentFarm()) {
    // Has to run while the farm still holds the old amount, as the roll starts from it. With 30
    // held, adding 5 rolls from 30 to 35; after the change it would roll from 35 to 40.
    BalanceFx::Roll(this, farm->water, value, &FarmingResourceController::UpdateWaterText);
  }
}

void FarmingResourceController::UseWater(int value) {
  BalanceFx::FlyOff(this, waterTemplate, *waterIcon, kRise, 1);
  if (const auto farm = CurrentFarm()) {
    BalanceFx::Roll(this, farm->water, -value, &FarmingResourceController::UpdateWaterText);
  }
}

void FarmingResourceController::AddSpinTurn(int value) {
  CreateScaleFx(batteryIcon);
  const auto farm = CurrentFarm();
  if (!farm) return;
  BalanceFx::Roll(this, farm->spinTurn, value, &FarmingResourceController::UpdateSpinTurnText);
  // The farm's count does not yet include the new turns, hence the sum. Once the milestone is
  // reached there is nothing to wait for, so the clock is hidden and its routine stopped.
  if (value + farm->spinTurn >= SPIN_MILESTONE) {
    spinTimeTxt->SetActive(false);
    IESpinTurnTime.Stop();
    IESpinTurnTime = {};
  }
}

void FarmingResourceController::UseSpinTurn(int value) {
  BalanceFx::FlyOff(this, spinTurnTemplate, *batteryIcon, kRise, 1);
  if (const auto farm = CurrentFarm()) {
    BalanceFx::Roll(this, farm->spinTurn, -value, &FarmingResourceController::UpdateSpinTurnText);
  }
}

void FarmingResourceController::CreateScaleFx(const Ref<Node>& icon) {
  // The icon is captured by copy, because the second half of the pulse starts after this method
  // has returned.
  Tween::Scale(icon, {kPulseScale, kPulseScale}, kPulseSeconds,
               {.onEnd = [icon] { Tween::Scale(icon, {1, 1}, kPulseSeconds); }});
}

// Texts
// --------------------------------------------------------------------------------------------------------------

void FarmingResourceController::UpdateGoldText(int value) { goldText->SetText(FormatN0(value)); }
void FarmingResourceController::UpdateGemText(int value) { gemText->SetText(FormatN0(value)); }
void FarmingResourceController::UpdateMoxaText(float value) { moxaText->SetText(FormatAmount(value)); }
void FarmingResourceController::UpdateWaterText(int value) { waterTxt->SetText(FormatAmount(value)); }

void FarmingResourceController::UpdateSpinTurnText(int value) {
  batteryTxt->SetText(fmt::format("{}/{}", value, SPIN_MILESTONE));
}

// The spin turns' countdown
// ---------------------------------------------------------------------------------------------------

// It runs on the farm's copy of each moment, which a reload replaces, and asks the server nothing.
Routine FarmingResourceController::SpinTurnCountdown() {
  // Each pass waits for one turn. A break hides the clock at the end, while co_return, taken when
  // the farm's data is gone, leaves the text as it is.
  while (true) {
    co_await Seconds(kCountdownPause);
    auto farm = CurrentFarm();
    if (!farm) co_return;
    if (farm->spinTurn >= kCountdownCeiling) break;
    spinTimeTxt->SetActive(true);

    // The data is fetched again each second, so a reload takes effect at the next tick. The loop
    // ends either when the time is up or when the data is gone, and the test after it tells the
    // two apart.
    while ((farm = CurrentFarm()) && farm->remainSpinTurnTime > 0) {
      farm->ReduceSpinTurnRemainTime();
      const int left = farm->remainSpinTurnTime;
      // 125 seconds left read "02:05".
      spinTimeTxt->SetText(fmt::format("{:02}:{:02}", left / 60, left % 60));
      // Real time, so that the clock goes on while an explanation on the wheel holds the time
      // scale at 0.
      co_await RealSeconds(1);
    }
    if (!farm) co_return;
    if (farm->spinTurn <= FarmingManager::MAX_SPIN_TURN - 1) {
      Farm().AddSpinTurn(1);
      UpdateSpinTurnText(farm->spinTurn);
      // Without a new period the inner loop would be skipped on the next pass, and another turn
      // would follow after the short pause alone.
      farm->SetSpinTurnRemainTime(FarmingManager::SPIN_TURN_REMAIN_TIME);
    }
    // Tested after the grant, so the turn that fills the battery also ends the countdown. A count
    // already at the maximum but under the ceiling lets the remaining time run out once, gains
    // nothing and ends here too.
    if (farm->spinTurn > FarmingManager::MAX_SPIN_TURN - 1) break;
  }
  spinTimeTxt->SetActive(false);
}

void FarmingResourceController::OnBackToHome() {
  // The status is kept in Data and not in this scene, so it is put back to rest before the scene
  // is left.
  Data().farmSpinningStatus = FarmSpinning::Still;
  Loader().LoadScene(ConstantsData::MENU_SCENE);
}

}  // namespace qm
