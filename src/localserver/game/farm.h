#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/base/calendar.h"
#include "localserver/base/json.h"
#include "localserver/game/daily_tables.h"

namespace qm::localserver {

/// What opening one slot costs and what it then adds to each harvest. Exactly one price is above 0.
struct FarmSlotRule {
  int chapter = 1;
  int level = 1;
  int gold = 0;
  int gem = 0;
  int moxa = 0;
  int bonusRS = 0;
  JSON_FIELDS(FarmSlotRule, chapter, level, gold, gem, moxa, bonusRS)
};

/// The farm's numbers, from the configuration table.
struct FarmTable {
  /// Minutes.
  int harvestBlockTime = 60;
  /// By star, from 1.
  std::vector<int> waterCosts;
  /// Percent of the growth time that one cut takes off.
  int reductHarvestTimeByMoxa = 20;
  int reductHarvestTimeByAds = 10;
  /// Where in the growth time a zombie's window opens, in percent, and how long it stays open.
  int zombieAtPercent = 25;
  int zombieSeconds = 120;
  int tutorialGrowthSeconds = 20;
  /// What a farm starts with.
  int startWater = 0;
  int startTraps = 0;
  int startShields = 0;
  /// The plant that the farm's tutorial lends, as a code.
  std::string tutorialPlant;
  std::vector<FarmSlotRule> slots;
  JSON_FIELDS(FarmTable, harvestBlockTime, waterCosts, reductHarvestTimeByMoxa, reductHarvestTimeByAds, zombieAtPercent,
              zombieSeconds, tutorialGrowthSeconds, startWater, startTraps, startShields, tutorialPlant, slots)
};

/// One opened slot. A plant grows on it from its planting until `harvestAt`.
struct FarmSlot {
  bool IsGrowing() const { return !plant.empty(); }
  bool HasZombie() const { return zombieFrom != 0; }

  std::string plant;
  Time harvestAt = 0;
  /// 0 when no zombie comes, or when it has been killed.
  Time zombieFrom = 0;
  Time zombieUntil = 0;
  int cutsByMoxa = 0;
  int cutsByAdvert = 0;
  int waterCost = 0;
  bool trap = false;
  /// Neighbours' thefts from the plant, each of which takes a fifth of its harvest.
  int stolen = 0;
  /// A neighbour's attack spoilt the plant: it can only be dug up.
  bool attacked = false;
  JSON_FIELDS(FarmSlot, plant, harvestAt, zombieFrom, zombieUntil, cutsByMoxa, cutsByAdvert, waterCost, trap, stolen,
              attacked)
};

/// One line of the farm's activity log: a raid by or on the player, as its owner reads it.
struct FarmLogEntry {
  Time at = 0;
  /// In every language, so that the log follows a change of the player's.
  Text description;

  template <std::same_as<Json> J>
  friend void to_json(J& json, const FarmLogEntry& entry) {
    json = {{"at", entry.at}, {"description", entry.description}};
  }
  /// Lines stored before the log spoke more than one language hold their English alone.
  template <std::same_as<Json> J>
  friend void from_json(const J& json, FarmLogEntry& entry) {
    entry.at = json.value("at", Time{0});
    const J& description = json.at("description");
    entry.description = description.is_string() ? Text{{"en", description.template get<std::string>()}}
                                                : description.template get<Text>();
  }
};

inline constexpr int kMaxSpinTurns = 10;
/// The activity log keeps this many of its newest lines.
inline constexpr std::size_t kFarmLogLength = 50;
inline constexpr Time kSpinTurnSeconds = 3600;

/// A player's farm. The opened slots come first; the first slot is open from the start.
struct Farm {
  /// Gives a new spin turn for each hour since the last, up to the cap.
  void CatchUp(Time now);
  bool Holds(std::string_view plantId) const;
  /// Adds a line to the activity log, dropping the oldest past its length.
  void Log(Time now, Text description);

  /// False until the farm is first visited, which fills it from the table.
  bool started = false;
  std::vector<FarmSlot> slots;
  int water = 0;
  int shield = 0;
  int trap = 0;
  int spinTurns = kMaxSpinTurns;
  /// When the spin turn that is being earned began.
  Time spinFrom = 0;
  /// The plant that the tutorial lent, once it has.
  std::string tutorialPlant;
  /// Oldest first.
  std::vector<FarmLogEntry> log;
  JSON_FIELDS(Farm, started, slots, water, shield, trap, spinTurns, spinFrom, tutorialPlant, log)
};

}  // namespace qm::localserver
