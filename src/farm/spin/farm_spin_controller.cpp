/*
 * Plays the wheel from the button to the reward. SpinLoop repeats OneSpin, which takes a turn,
 * sets the reels rolling, waits for the server's answer, stops the reels on it and hands the
 * reward to IEDistributeReward. isSpinning keeps a second loop from starting, while isAutoSpin
 * decides after each spin whether the loop goes on. Both end with the panel; farmSpinningStatus in
 * Data outlives it and tells the farm whether to open the wheel again.
 */
#include "farm/spin/farm_spin_controller.h"

#include "core/audio_controller.h"
#include "core/scene_controller.h"
#include "core/smart_pool.h"
#include "core/ui_controller.h"
#include "data/data_controller.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "farm/farming_manager.h"
#include "farm/spin/farm_spin_scrollview.h"
#include "farm/spin/spin_widgets.h"
#include "farm/ui/farming_resource_controller.h"
#include "farm/ui/item_board_controller.h"
#include "network/api_controller.h"
#include "network/envelope.h"
#include "network/fetch.h"
#include "network/subdirectory.h"
#include "ui/skeleton_button.h"

namespace qm {
namespace {

constexpr double kBetweenSpins = 0.2;
constexpr double kBeforeRequest = 1;
constexpr double kBetweenReels = 0.5;
constexpr double kReelStagger = 0.15;
constexpr double kAfterClaim = 0.55;
constexpr double kBeforeRaid = 0.8;
constexpr float kBurstSeconds = 0.5f;
constexpr int kCloseMilliseconds = 200;
constexpr char kRaidPicker[] = "FarmLoading";

}  // namespace

QM_COMPONENT(FarmSpinController);

void FarmSpinController::Describe(Schema<FarmSpinController>& schema) {
  using Self = FarmSpinController;
  schema.Field("goldSfx", &Self::goldSfx).Field("gemSfx", &Self::gemSfx);
  schema.Field("itemSfx", &Self::itemSfx).Field("objUpdateSfx", &Self::objUpdateSfx);
  schema.Field("farmSpinScrollers", &Self::farmSpinScrollers).Field("batteryProgressBar", &Self::batteryProgressBar);
  schema.Field("goldFx", &Self::goldFx).Field("gemFx", &Self::gemFx).Field("rewardFx", &Self::rewardFx);
  schema.Field("spinBtn", &Self::spinBtn);
  schema.Handler("OnClickSpin", &Self::OnClickSpin).Handler("OnAutoSpin", &Self::OnAutoSpin);
  schema.Handler("OnCancelAuto", &Self::OnCancelAuto).Handler("OnClickClose", &Self::OnClickClose);
}

Task<> FarmSpinController::StartStep() {
  batteryProgressBar->UpdateSpinTurn(static_cast<float>(Farm().GetSpinTurn()));
  if (!HasSpinLeft()) spinBtn->SetLockBtn(true);
  co_return;
}

bool FarmSpinController::HasSpinLeft() const { return Farm().GetSpinTurn() > 0; }

// The buttons
// -----------------------------------------------------------------------------------------------------------

void FarmSpinController::OnClickSpin() {
  Data().farmSpinningStatus = FarmSpinning::ByHand;
  if (isAutoSpin || isSpinning) return;
  // Set before the routine starts, so that another tap finds it and starts no second loop.
  isSpinning = true;
  StartRoutine(SpinLoop());
}

// A hold during a running spin turns that run automatic.
void FarmSpinController::OnAutoSpin() {
  isAutoSpin = true;
  Data().farmSpinningStatus = FarmSpinning::Automatic;
  if (isSpinning) return;
  isSpinning = true;
  StartRoutine(SpinLoop());
}

void FarmSpinController::OnCancelAuto() {
  // A spin under way is not cut short: SpinLoop reads the flag after its pause and ends there.
  isAutoSpin = false;
  Data().farmSpinningStatus = FarmSpinning::ByHand;
}

void FarmSpinController::OnContinueAutoSpin() {
  isAutoSpin = true;
  spinBtn->HoldBtn();
}

Task<> FarmSpinController::OnClickClose() {
  // Written before the wait, since Still is what keeps OnContinueSpin from reopening the wheel
  // when the farm loads.
  Data().farmSpinningStatus = FarmSpinning::Still;
  if (const auto animator = Get<Animator>()) animator->Play("Off");
  co_await Delay(kCloseMilliseconds);
  GetNode().Destroy();
}

// Spinning
// -------------------------------------------------------------------------------------------------------------

// A tap in the pause after a spin may start the next loop, whose flag this one leaves alone.
Routine FarmSpinController::SpinLoop() {
  while (HasSpinLeft()) {
    co_await OneSpin();
    // After a gold reward by hand the flag is already false here, and a true one after the pause
    // belongs to a new loop. If it was still true, this loop owns it and must clear it.
    const bool leftSpinning = isSpinning;
    co_await Seconds(kBetweenSpins);
    if (!isAutoSpin) {
      if (leftSpinning) isSpinning = false;
      co_return;
    }
  }
  // Reached when automatic spinning uses up the turns, and also at once when a loop starts with
  // none left.
  spinBtn->SetLockBtn(true);
  spinBtn->CancelHold();
  isSpinning = false;
  Ui().ShowNotify(Localize("Farming", "fm_out_of_spin"));
}

Routine FarmSpinController::OneSpin() {
  // Started beside this routine, not awaited, so the reels' staggered start does not hold up the
  // spin. The turn is taken before the server is asked, and a failed request returns it through
  // SpendTurnBack.
  StartRoutine(AutoScrollAll());
  Farm().UseSpinTurn();
  batteryProgressBar->UpdateSpinTurn(static_cast<float>(Farm().GetSpinTurn()));
  co_await Seconds(kBeforeRequest);

  const double sent = Time::Now();
  // Emptied before the request, or the wait below could end on an older answer. The fetch runs on
  // its own and fills it.
  spinAnswer.reset();
  IEGetDataFromServer();
  co_await Until([this] { return spinAnswer.has_value(); });
  const HttpResponse response = *std::exchange(spinAnswer, std::nullopt);

  if (!response.Succeeded()) {
    // A failure is told by its duration: after 8 seconds the player sees the connection notice,
    // after 2 the error goes to the common handler.
    if (Time::Since(sent) > kTimeoutSeconds) {
      Ui().ShowNotify(Localize("Error", "er_checkinternet"));
    } else {
      Api().HandleErrorResponse(response);
    }
    StopScrollAll();
    SpendTurnBack();
    isSpinning = false;
    co_return;
  }
  // An answer that cannot be read, or says nothing, was a spin all the same: the server may have taken the turn, so
  // it is not given back here, and the next load of the farm shows the count.
  const auto answer = ReadData<FarmSpinResponseData>(response.body);
  if (!answer) {
    StopScrollAll();
    isSpinning = false;
    co_return;
  }
  co_await IEShowItemInSpin(answer);
}

Task<> FarmSpinController::IEGetDataFromServer() {
  spinAnswer = co_await Fetch(Api().MakeRequest(HttpMethod::Get, Api().GetStandardUrl(Subdirectory::FarmSpin)));
}

void FarmSpinController::SpendTurnBack() {
  // Despite the name, this returns the turn that OneSpin took and redraws the battery from the new
  // count.
  Farm().AddSpinTurn(1);
  batteryProgressBar->UpdateSpinTurn(static_cast<float>(Farm().GetSpinTurn()));
}

Routine FarmSpinController::AutoScrollAll() {
  for (const auto& reel : farmSpinScrollers) {
    // The wait comes before each reel, so the third one starts after 0.45 seconds.
    co_await Seconds(kReelStagger);
    reel->StartAutoScroll();
  }
}

void FarmSpinController::StopScrollAll() {
  for (const auto& reel : farmSpinScrollers) reel->StopSpin();
}

// A reel that the answer names no item for stops on any cell; the reward is the server's all the same.
Routine FarmSpinController::IEShowItemInSpin(std::shared_ptr<FarmSpinResponseData> answer) {
  const std::vector<std::string>& items = answer->result.slots;
  // The reels set the count, so surplus items are ignored. The pause also follows the last reel:
  // with three reels the reward comes 1.5 seconds after the first is told to stop.
  for (size_t i = 0; i < farmSpinScrollers.size(); ++i) {
    if (i < items.size()) {
      farmSpinScrollers[i]->ScrollTo(items[i]);
    } else {
      farmSpinScrollers[i]->StopSpin();
    }
    co_await Seconds(kBetweenReels);
  }
  co_await IEDistributeReward(answer);
}

// Rewards
// -------------------------------------------------------------------------------------------------------------

void FarmSpinController::Burst(const Template& burst, const Sound& sound) {
  const Ref<Node> copy = Pools().SpawnUI(burst, this);
  Audio().PlaySfx(sound);
  // The copy goes back to the pool half a second later, not at once.
  Pools().Despawn(copy, kBurstSeconds);
}

Routine FarmSpinController::IEDistributeReward(std::shared_ptr<FarmSpinResponseData> answer) {
  const TypeAmountData& reward = answer->reward;
  if (reward.type == "gold") {
    Burst(goldFx, goldSfx);
    Farm().AddGold(reward.amount);
  } else if (reward.type == "gem") {
    Burst(gemFx, gemSfx);
    Farm().AddGem(reward.amount);
  } else {
    co_await ClaimReward(answer);
  }
  // Read after the claim, because a steal or an attack switches isAutoSpin off in there.
  if (!isAutoSpin) isSpinning = false;
}

Ref<Node> FarmSpinController::SpawnRewardFx(std::string_view type) {
  const Ref<Node> picture = Pools().SpawnUI(rewardFx, this);
  picture->Get<SpinRewardFxController>()->InitData(type);
  Audio().PlaySfx(itemSfx);
  return picture;
}

void FarmSpinController::FlyReward(std::string_view type, Vec3 target, bool updateSound) {
  const Ref<Node> picture = SpawnRewardFx(type);
  const Sound sound = updateSound ? objUpdateSfx : Sound();
  // The callback holds copies of the picture and the sound and nothing of the panel. Without
  // updateSound the sound is empty and the arrival is silent.
  picture->Get<SpinRewardFxController>()->StartMoveToTarget(Vec2(target), [picture, sound] {
    if (sound) Audio().PlaySfx(sound);
    Pools().Despawn(picture);
  });
}

Routine FarmSpinController::ClaimReward(std::shared_ptr<FarmSpinResponseData> answer) {
  // Both names refer into the answer, which the coroutine's own shared pointer keeps alive across
  // the waits below.
  const auto& [type, amount] = answer->reward;
  FarmingManager& farm = Farm();
  if (type == "spinTurn") {
    // Added first, as the bar is then given the new total, not the amount won.
    farm.AddSpinTurn(amount);
    batteryProgressBar->AddAndUpdateSpinTurn(static_cast<float>(farm.GetSpinTurn()));
    FlyReward(type, batteryProgressBar->GetSpinIconPosition(), false);
  } else if (type == "shield") {
    FlyReward(type, farm.itemBoard->GetShieldIconPosition(), true);
    farm.AddShield(amount);
  } else if (type == "trap") {
    FlyReward(type, farm.itemBoard->GetTrapIconPosition(), true);
    farm.AddTrap(amount);
  } else if (type == "water") {
    FlyReward(type, farm.farmingResource->GetWaterIconPosition(), false);
    farm.AddWater(amount);
  } else if (type == "steal" || type == "attack") {
    SpawnRewardFx(type);
    // Only the panel's flag is cleared. The status in Data stays, so a wheel that was spinning
    // automatically does so again after the raid.
    isAutoSpin = false;
    Data().SaveFarmSpinResponseData(answer);
    co_await Seconds(kBeforeRaid);
    Scenes::LoadAlone(kRaidPicker);
  }
  // A type that matches no branch adds nothing and only waits.
  co_await Seconds(kAfterClaim);
}

void FarmSpinController::HandleInteractiveReward(std::shared_ptr<FarmSpinResponseData> answer) {
  isAutoSpin = false;
  LeaveForRaid(std::move(answer));
}

void FarmSpinController::LeaveForRaid(std::shared_ptr<FarmSpinResponseData> answer) {
  // Stored before the scene changes, since loading the picker alone ends the farm that holds this
  // panel.
  Data().SaveFarmSpinResponseData(std::move(answer));
  Scenes::LoadAlone(kRaidPicker);
}

}  // namespace qm
