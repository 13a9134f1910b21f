#pragma once

#include <utility>

#include "data/records/items/rewards.h"
#include "data/records/server_date.h"

namespace qm {

// The farm as the server keeps it: its slots with their plants and zombies, what it costs, and its resources.

/// The names are the texts of a slot's `status`.
enum class FarmingStatus { locked, unlock, active, farming, harvest, attacked };

/// One slot. Its moments are compared with the server's clock, which the caller passes as `now`.
struct FarmingSlotData {
  static void Describe(Schema<FarmingSlotData>& schema);

  DateTime HarvestTime() const { return ServerDate(harvestTime); }
  /// When the zombie's window opens and closes.
  DateTime BeginTime() const { return ServerDate(zombieAttackStart); }
  DateTime EndTime() const { return ServerDate(zombieAttackEnd); }

  bool HasZombie() const { return !zombieAttackStart.empty() && !zombieAttackEnd.empty(); }
  /// Within the window, both ends included.
  bool CanZombieAttacked(DateTime now) const { return BeginTime() <= now && now <= EndTime(); }
  /// The window has passed without the zombie being killed.
  bool IsZombieAttacked(DateTime now) const { return now > EndTime(); }
  /// Negative once the plant has grown.
  double GetHarVestTime(DateTime now) const { return TotalSeconds(HarvestTime() - now); }
  int GetAppearZombieTime(DateTime now) const;
  int GetDisappearZombieTime(DateTime now) const;
  bool CanReduceHarvestTimeByMoxa() const { return reduceTimeByMoxaCount <= 0; }
  bool CanReduceHarvestTimeByAds() const { return reduceTimeByAdsCount <= 0; }

  int index = 0;
  std::string status;
  /// The plant on the slot; empty when there is none.
  std::string heroId;
  std::string harvestTime;
  /// Both empty when no zombie comes.
  std::string zombieAttackStart;
  std::string zombieAttackEnd;
  int reduceTimeByMoxaCount = 0;
  int reduceTimeByAdsCount = 0;
  /// How often neighbours have stolen from the plant.
  int stolen = 0;
  int waterCost = 0;
  bool trap = false;
};

/// The player's farm.
struct FarmingData {
  static void Describe(Schema<FarmingData>& schema);

  int GetTrap() const { return trap; }
  void AddTrap(int quantity) { trap += quantity; }
  void UseTrap(int quantity) { trap -= quantity; }
  int GetSpinTurn() const { return spinTurn; }
  void AddSpinTurn(int quantity) { spinTurn += quantity; }
  void UseSpintTurn() { --spinTurn; }
  int GetWater() const { return water; }
  void AddWater(int quantity) { water += quantity; }
  void UseWater(int quantity) { water -= quantity; }
  int GetShield() const { return shield; }
  void AddShield(int quantity) { shield += quantity; }
  int GetRemainSpinTurnTime() const { return remainSpinTurnTime; }
  void ReduceSpinTurnRemainTime() { --remainSpinTurnTime; }
  void SetSpinTurnRemainTime(int seconds) { remainSpinTurnTime = seconds; }
  const RecordList<FarmingSlotData>& GetSlots() const { return slots; }

  /// True for the first caller only, so that one locked slot at most shows how to unlock it.
  bool IsNextSlot() { return std::exchange(isNextSlot, false); }
  /// How many slots are open: the server lists them first, before the first that is for sale or locked.
  int GetSlotNumber() const;

  int spinTurn = 0;
  /// Seconds until the next spin turn.
  int remainSpinTurnTime = 0;
  int water = 0;
  int shield = 0;
  int trap = 0;
  RecordList<FarmingSlotData> slots;
  bool isNextSlot = true;
};

/// What one slot costs to open, and what it then adds to every harvest.
struct FarmingSlotConfigData {
  static void Describe(Schema<FarmingSlotConfigData>& schema);

  int index = 0;
  /// The level that the player must have reached.
  int chapter = 0;
  int level = 0;
  std::string description;
  /// 0 for a price that is not in gold.
  int gold = 0;
  int gem = 0;
  int moxa = 0;
  int bonusRS = 0;
};

struct FarmingSlotConfigDatas {
  static void Describe(Schema<FarmingSlotConfigDatas>& schema);

  /// What planting a plant of that many stars costs; 0 for a star that the list does not reach.
  int GetWaterCost(int star) const;

  /// In minutes.
  int harvestBlockTime = 0;
  /// By star, from 1.
  std::vector<int> waterCosts;
  /// The share of the growth time, in percent, that one cut takes off.
  int reductHarvestTimeByMoxa = 0;
  int reductHarvestTimeByAds = 0;
  RecordList<FarmingSlotConfigData> slots;
};

/// The answer of a change to one slot.
struct FarmingSlotResponseData {
  static void Describe(Schema<FarmingSlotResponseData>& schema);

  std::shared_ptr<FarmingSlotData> slot;
};

/// The answer of a harvest, a cancelled planting, a trap or a cut growth time.
struct FarmingHarvestResponseData {
  static void Describe(Schema<FarmingHarvestResponseData>& schema);

  std::vector<TypeAmountData> rewards;
  std::shared_ptr<FarmingSlotData> slot;
};

/// A slot of a neighbour's farm, as a raid sees it.
struct FarmStealSlotData {
  static void Describe(Schema<FarmStealSlotData>& schema);

  int index = 0;
  /// The name of a `FarmingStatus`.
  std::string status;
  std::string heroSkin;
};

/// The answer of a raid that steals: what it took, and the neighbour's slots.
struct FmStealResponseData {
  static void Describe(Schema<FmStealResponseData>& schema);

  std::vector<TypeAmountData> rewards;
  RecordList<FarmStealSlotData> slots;
};

/// The answer of a raid that attacks.
struct FmAttackedResponseData : FmStealResponseData {
  static void Describe(Schema<FmAttackedResponseData>& schema);

  /// The neighbour's shield took the attack.
  bool hadShield = false;
};

struct PlantingData {
  static void Describe(Schema<PlantingData>& schema);

  std::string heroId;
  int slotIndex = 0;
};

}  // namespace qm
