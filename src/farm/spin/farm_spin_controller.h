#pragma once

#include "data/records/modes/farm_spin_data.h"
#include "engine/scene/template.h"
#include "engine/services/http.h"
#include "engine/services/sound.h"

namespace qm {

class BatteryProgressBarController;
class FarmSpinScrollview;
class SkeletonButton;

/// The farm's wheel: each spin takes a turn, asks the server for an outcome, stops the reels on it and counts the
/// reward on the farm. A long press spins on by itself until the turns run out, the player stops it, or a steal or an
/// attack leads out to the neighbour picker; automatic spinning goes on after the raid, when the farm loads again.
///
/// A failed spin gives its turn back on this device. The panel lives over the farm until it is closed or the scene
/// goes; an answer that comes after that is dropped, and the next load of the farm shows what the server granted.
class FarmSpinController : public Component {
 public:
  static void Describe(Schema<FarmSpinController>& schema);

  static constexpr double kTimeoutSeconds = 7;

  void OnClickSpin();
  void OnAutoSpin();
  void OnCancelAuto();
  void OnContinueAutoSpin();
  bool HasSpinLeft() const;
  Task<> OnClickClose();
  Ref<Node> SpawnRewardFx(std::string_view type);
  virtual void HandleInteractiveReward(std::shared_ptr<FarmSpinResponseData> answer);
  void StopScrollAll();
  Routine AutoScrollAll();

  bool IsSpinning() const { return isSpinning; }
  bool IsAutoSpin() const { return isAutoSpin; }

 protected:
  /// Runs when the panel starts.
  virtual Task<> StartStep();
  virtual Routine IEDistributeReward(std::shared_ptr<FarmSpinResponseData> answer);
  virtual Routine ClaimReward(std::shared_ptr<FarmSpinResponseData> answer);

  /// Flies the reward's picture to a point, and gives it back to the pool there.
  void FlyReward(std::string_view type, Vec3 target, bool updateSound);
  /// Keeps the answer for the raid scenes and leaves the farm for the neighbour picker.
  void LeaveForRaid(std::shared_ptr<FarmSpinResponseData> answer);

  Sound goldSfx, gemSfx, itemSfx, objUpdateSfx;
  std::vector<Ref<FarmSpinScrollview>> farmSpinScrollers;
  Ref<BatteryProgressBarController> batteryProgressBar;
  Template goldFx, gemFx, rewardFx;
  Ref<SkeletonButton> spinBtn;
  bool isSpinning = false;
  bool isAutoSpin = false;

 private:
  void OnStart() override { StartStep(); }
  Routine SpinLoop();
  Routine OneSpin();
  Routine IEShowItemInSpin(std::shared_ptr<FarmSpinResponseData> answer);
  Task<> IEGetDataFromServer();
  void SpendTurnBack();
  void Burst(const Template& burst, const Sound& sound);

  /// The last spin request's answer, once it has come.
  std::optional<HttpResponse> spinAnswer;
};

}  // namespace qm
