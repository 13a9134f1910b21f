#pragma once

#include "data/records/modes/farming_data.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/template.h"
#include "engine/services/sound.h"
#include "network/server_path.h"

namespace qm {

class FarmItemPopupController;
class FmActiveState;
class FmAttackState;
class FmFarmingState;
class FmHarvestState;
class FmLockedState;
class FmUnlockState;
struct PlantData;

/// One slot of the player's own farm: a machine whose six children are named after the server's statuses, and which
/// shows the one that its record names. It wires each state's taps to an action, sends every request that concerns one
/// slot, and takes the answer's record as its own; it is also what a zombie fights.
///
/// A failed request leaves the slot as it was, and so does an answer without a record. Water taken for a planting
/// stays taken until the next reload; a trap taken for a failed request comes back at once.
class FarmingSlotController : public StateMachine {
 public:
  static void Describe(Schema<FarmingSlotController>& schema);

  void SetConfigData(const FarmingSlotConfigData& row);
  Task<> InitData(std::shared_ptr<FarmingSlotData> record);
  void ChangeStatus(std::string_view status) { ChangeState(status); }
  void OnShowItemPopup();

  // What the slot asks of the server, in farming_slot_controller_requests.cpp.
  Task<> OnUnlockSlot();
  void OnSelectPlantToFarm();
  Task<> OnPlanting(std::shared_ptr<PlantData> plant);
  Task<> OnPlantingAsTutorial(std::shared_ptr<PlantData> plant);
  Task<> OnHarvest();
  Task<> OnHarvestAsTutorial(Action done);
  Task<> OnCancelFarming();
  Task<> SetTrapAsyn();
  void ReduceHarvestTimeByAds();
  Task<> ReduceHarvestTimeByMoxa();

  /// Seconds that the slot's plant takes to grow.
  float GetFarmingTime() const;
  bool CanReduceTimeByAds() const { return slotData && slotData->CanReduceHarvestTimeByAds(); }

  // The zombie's side.
  void OnReleaseEnemy(bool immediately);
  Vec3 GetFightingPosition() const { return fightingPosition->Position(); }
  /// True at most once for each record: when it has a trap and the zombie's window is open.
  bool CanActiveTrap();
  void StartFighting();
  void StopFighting();
  void ShowAttackedZombieFx();
  void SpawnAttackFx(bool hasShield);

  int SlotID() const { return slotID; }
  int LayerNum() const { return layerNum; }
  bool IsFighting() const { return isFighting; }
  const std::shared_ptr<FarmingSlotData>& SlotData() const { return slotData; }
  const FarmingSlotConfigData& ConfigData() const { return configData; }
  FmFarmingState& FarmingState() const { return *farmingState; }

 private:
  void WireState(const FarmingSlotData& record);

  std::string SlotBody() const;
  /// Takes an answer's record, unless it has none.
  void Reinit(const std::shared_ptr<FarmingSlotData>& record);
  Task<> PlayUnlock(std::shared_ptr<FarmingSlotData> record);
  /// The harvest's request; null unless the server granted it.
  Task<std::shared_ptr<FarmingHarvestResponseData>> Harvest();
  void ShowHarvest(const FarmingHarvestResponseData& answer, Action onClaimed) const;
  void OpenContinuePanel(std::function<void(std::shared_ptr<PlantData>)> onContinue, Action onDecline) const;
  void OnEarnAdsReward(const std::string& answer);
  /// Whether the farm holds the water that the plant costs; tells the player if not.
  bool HasWaterFor(const PlantData& plant) const;
  /// Plants it by that route and takes its water; false unless the server planted it.
  Task<bool> Plant(std::shared_ptr<PlantData> plant, Endpoint route);

  int slotID = 0;
  Ref<FmLockedState> lockState;
  Ref<FmUnlockState> unLockState;
  Ref<FmActiveState> activeState;
  Ref<FmFarmingState> farmingState;
  Ref<FmHarvestState> harvestState;
  Ref<FmAttackState> attackState;
  int layerNum = 0;
  Ref<Node> fightingPosition;
  Template attackFx, continuePopup;
  Sound unlockSlotSfx, setTrapSfx;
  Ref<FarmItemPopupController> farmItemPopup;

  FarmingSlotConfigData configData;
  std::shared_ptr<FarmingSlotData> slotData;
  bool isFighting = false;
  bool hasCheckTrap = false;
};

/// Flies at a slot from above and bursts on it: on a shield, or in an explosion. Raids give their bullet this.
class AttackBullet {
 public:
  virtual void Fly(Vec3 target, bool hasShield) = 0;

 protected:
  ~AttackBullet() = default;
};

}  // namespace qm
