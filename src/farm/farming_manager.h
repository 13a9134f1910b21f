#pragma once

#include "core/singleton.h"
#include "data/records/modes/farming_data.h"
#include "engine/scene/template.h"
#include "engine/services/sound.h"

namespace qm {

class FarmBladeController;
class FarmEnemyFactory;
class FarmPlantSelectorController;
class FarmingResourceController;
class FarmingSlotController;
class ItemBoardController;

/// The spin wheel's button, which picks up a spin that was under way when the player left the farm for a raid, and
/// opens the wheel for the tutorial.
class FarmSpinButton {
 public:
  virtual void ResumeSpinning() = 0;
  virtual void SpawnSpinPanel() = 0;

 protected:
  ~FarmSpinButton() = default;
};

/// Drives a farm scene: loads the slots' configuration and the farm, hands slot i row i and record i, fetches the farm
/// again every minute of real time, and offers the operations through which everything on the farm changes its
/// resources. It lives and ends with its scene.
///
/// Nothing is applied without the configuration: while it is missing, each reload asks for it first. A failed load
/// changes nothing and is followed by the next one; the resource bar and the item board are filled from the first copy
/// that arrives, and later copies only reach the slots.
class FarmingManager : public Singleton<FarmingManager> {
 public:
  static void Describe(Schema<FarmingManager>& schema);

  static constexpr int MAX_SPIN_TURN = 10;
  static constexpr int SPIN_TURN_REMAIN_TIME = 3600;
  static constexpr int REFRESH_DATA_TIME = 60;

  // Data -------------------------------------------------------------------------------------------------------

  Task<> GetConfigData();
  Task<> GetData();
  Task<> HandleFarmingResponseData(std::string text);
  Task<> UpdateNewData(std::shared_ptr<FarmingData> newData);
  void InitSlot(const RecordList<FarmingSlotData>& slots);
  void SetConfigDataToSlot(const RecordList<FarmingSlotConfigData>& rows);

  bool IsNextSlot() { return farmingData && farmingData->IsNextSlot(); }
  /// The base growth time in seconds; 0 without the configuration.
  int GetBlockTime() const;
  /// What every harvest gets from the last opened slot's row; 0 without the configuration.
  int GetBonusResource() const;
  void UpdateBonusResource();
  /// Row i of the configuration; an empty row for an index that it lacks.
  FarmingSlotConfigData GetConfigRow(int index) const;

  // Resources, through the resource bar and the item board ------------------------------------------------------

  void AddGold(int value);
  void AddGem(int value);
  /// Tops a shortfall up with gems at 75 gold a gem, rounded up. Called after the server has charged the price.
  void UseGolds(int value);
  void UseGems(int value);
  void AddGMoxa(float value);
  void UseGMoxa(float value);
  int GetWater() const { return farmingData ? farmingData->water : 0; }
  void AddWater(int value);
  void UseWater(int value);
  int GetSpinTurn() const { return farmingData ? farmingData->spinTurn : 0; }
  void AddSpinTurn(int value);
  void UseSpinTurn();
  int GetRemainSpinTurnTime() const { return farmingData ? farmingData->remainSpinTurnTime : 0; }
  void SetRemainSpinTurnTime(int seconds);
  void ReduceSpinTurnRemainTime();
  void AddTrap(int value);
  void UseTrap(int value);
  void AddShield(int value);

  // Zombies ----------------------------------------------------------------------------------------------------

  void ReleaseEnemyIntoFarmSlot(const Ref<FarmingSlotController>& slot, bool immediately);
  void ReleaseEnemyIntoTutorialSlot(const Ref<FarmingSlotController>& slot);
  void OnKilledEnemy();

  /// Null until the configuration has arrived.
  std::shared_ptr<FarmingSlotConfigDatas> SlotConfigDatas;
  /// Null until the first farm state has arrived.
  std::shared_ptr<FarmingData> farmingData;

  Ref<Node> cameraCanvas;
  std::vector<Ref<FarmingSlotController>> farmingSlots;
  Ref<FarmPlantSelectorController> farmPlantSelector;
  Ref<FarmingResourceController> farmingResource;
  Ref<ItemBoardController> itemBoard;
  Ref<FarmEnemyFactory> enemyFactory;
  Ref<FarmBladeController> farmBlade;
  Ref<FarmSpinButton> spinBtn;
  Sound bgAudio;

 private:
  void OnStart() override { Begin(); }
  Task<> Begin();
  Routine ReloadData();
  /// Asks for the configuration first while it is missing.
  Task<> Reload();
  /// Fills the bar and the board, once, from the first copy.
  void FillBars();
  Task<> PlayLostShields(int lostShieldNum);

  bool barsFilled = false;
};

inline FarmingManager& Farm() { return *FarmingManager::Instance(); }

/// Places a dialog under the farm's camera canvas as its second-to-last child, below the veil that lies last.
void PlaceOnFarm(Node& dialog);
/// Makes the dialog and places it so.
Ref<Node> OpenOnFarm(const Template& dialog);
template <class T>
Ref<T> OpenOnFarm(const Template& dialog) {
  return OpenOnFarm(dialog)->Get<T>();
}

}  // namespace qm
