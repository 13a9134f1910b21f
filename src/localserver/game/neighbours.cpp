/*
 * Runs the invented neighbours: their farms are laid out afresh by dice when due, and their raids
 * change the player's farm. Raids are not simulated as time passes but settled in arrears, from
 * the time stored in the neighbourhood. TendNeighbours fills an empty neighbourhood, and without
 * neighbours SettleRaidsOnPlayer moves its clock on but makes no raid.
 */
#include "localserver/game/neighbours.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace qm::localserver {
namespace {

struct Resident {
  std::string_view id, name, avatar;
};

constexpr std::array<Resident, 6> kResidents{{
    {"neighbour-mira", "Mira Thistledown", "104_2"},
    {"neighbour-hob", "Old Hob", "108_3"},
    {"neighbour-wren", "Wren Ashby", "101_2"},
    {"neighbour-fennel", "Fennel", "110_1"},
    {"neighbour-maud", "Maud of the Mire", "106_2"},
    {"neighbour-corrie", "Corrie Bell", "112_1"},
}};

constexpr std::array<std::string_view, 12> kPlantCodes{"101", "102", "103", "104", "105", "106",
                                                       "107", "108", "109", "110", "111", "112"};

constexpr Time kRaidWindow = 6 * 3600;
constexpr int kRaidChance = 35;
constexpr int kMostRaidsAtOnce = 2;
constexpr int kMostWaterTaken = 30;
constexpr int kWaterShare = 5;

// A farm of two to six open beds, most of them growing something.
void Tend(Neighbour& neighbour, Dice& dice, Time now) {
  const int open = 2 + dice.Below(kNeighbourBeds - 1);
  // Replacing all the beds also clears their theft counts.
  neighbour.beds.assign(kNeighbourBeds, NeighbourBed{.status = "locked"});
  for (int i = 0; i < open; ++i) {
    const int roll = dice.Below(100);
    NeighbourBed& bed = neighbour.beds[static_cast<size_t>(i)];
    // A quarter of the open beds lie empty, 45 in 100 are growing and 30 in 100 are ripe.
    bed.status = roll < 25 ? "active" : roll < 70 ? "farming" : "harvest";
    if (bed.IsGrowing()) bed.skin = fmt::format("{}_{}", dice.Pick(kPlantCodes), 1 + dice.Below(3));
  }
  // Only the first closed bed can be next to open; those after it stay "locked".
  if (open < kNeighbourBeds) neighbour.beds[static_cast<size_t>(open)].status = "unlock";
  neighbour.shield = dice.Percent(40) ? 1 + dice.Below(2) : 0;
  neighbour.tendedAt = now;
}

// The slots a raid may hit: an attacked one is out for good measure of either kind, and one stolen
// from kMostThefts times is out for theft alone. The pointers lead into the farm's own slots, so
// they hold only while that list is not resized.
std::vector<FarmSlot*> GrowingSlots(Farm& farm, bool forTheft) {
  std::vector<FarmSlot*> slots;
  for (FarmSlot& slot : farm.slots) {
    if (slot.IsGrowing() && !slot.attacked && (!forTheft || slot.stolen < kMostThefts)) slots.push_back(&slot);
  }
  return slots;
}

// Counts from 1 by the slot's position in memory, so the slot must belong to this very farm.
int BedNumber(const Farm& farm, const FarmSlot* slot) { return static_cast<int>(slot - farm.slots.data()) + 1; }

/// What one neighbour did, or nothing when there was nothing to take.
Text Raid(const Neighbour& raider, Farm& farm, Dice& dice, const FarmLogLines& lines) {
  // Half the raids are attacks, and only these meet the shield. It is spent even when nothing
  // grows behind it.
  if (dice.Percent(50)) {
    if (farm.shield > 0) {
      --farm.shield;
      return Say(lines, "shieldHeld", raider.name);
    }
    const auto growing = GrowingSlots(farm, false);
    if (growing.empty()) return {};
    FarmSlot* slot = dice.Pick(growing);
    slot->attacked = true;
    return Say(lines, "spoilt", raider.name, BedNumber(farm, slot));
  }
  // A theft turns to the water when no plant is left to pick from.
  if (const auto growing = GrowingSlots(farm, true); !growing.empty()) {
    FarmSlot* slot = dice.Pick(growing);
    ++slot->stolen;
    return Say(lines, "picked", raider.name, BedNumber(farm, slot));
  }
  // A fifth of the water, up to 30: a store of 100 loses 20 and one of 200 loses 30. Below 5 the
  // share rounds to 0 and the raid comes to nothing.
  const int water = std::min(kMostWaterTaken, farm.water / kWaterShare);
  if (water <= 0) return {};
  farm.water -= water;
  return Say(lines, "waterTaken", raider.name, water);
}

}  // namespace

Text Say(const FarmLogLines& lines, std::string_view kind, std::string_view name, int first, int second) {
  Text said;
  for (const auto& [language, line] : lines.at(std::string(kind))) {
    // The lines are data, so their format is checked only here, at run time. A line may leave out
    // the numbers it has no use for.
    said[language] = fmt::format(fmt::runtime(line), name, first, second);
  }
  return said;
}

bool WonRaid::Allows(std::string_view raidKind, std::string_view userId) const {
  return kind == raidKind && std::ranges::find(targets, userId) != targets.end();
}

// The pointer leads into the list and is void once neighbours are added or removed.
Neighbour* Neighbourhood::Find(std::string_view id) {
  const auto found = std::ranges::find(neighbours, id, &Neighbour::id);
  return found == neighbours.end() ? nullptr : &*found;
}

void TendNeighbours(Neighbourhood& neighbourhood, Dice& dice, Time now) {
  if (neighbourhood.neighbours.empty()) {
    for (const Resident& resident : kResidents) {
      neighbourhood.neighbours.push_back(
          {.id = std::string(resident.id), .name = std::string(resident.name), .avatar = std::string(resident.avatar)});
    }
  }
  for (Neighbour& neighbour : neighbourhood.neighbours) {
    // A prepared farm is stamped first, or the next line would find it long overdue and replace
    // its beds.
    if (neighbour.tendedAt == 0 && !neighbour.beds.empty()) neighbour.tendedAt = now;
    if (neighbour.beds.empty() || now >= neighbour.tendedAt + kTendSeconds) Tend(neighbour, dice, now);
  }
}

void SettleRaidsOnPlayer(Neighbourhood& neighbourhood, Farm& farm, Dice& dice, Time now, const FarmLogLines& lines) {
  Time& settled = neighbourhood.raidsSettledAt;
  // On the first visit, or after the clock has gone back, there is no span to settle, so counting
  // starts from now.
  if (settled == 0 || settled > now) {
    settled = now;
    return;
  }
  const Time windows = (now - settled) / kRaidWindow;
  // After 7 hours one window is settled and the odd hour is kept for next time. After 20 hours
  // only two of the three windows are played, and the rest is written off by moving to now.
  settled = windows >= kMostRaidsAtOnce ? now : settled + windows * kRaidWindow;
  if (neighbourhood.neighbours.empty()) return;
  for (Time i = 0; i < std::min<Time>(windows, kMostRaidsAtOnce); ++i) {
    if (!dice.Percent(kRaidChance)) continue;
    const Neighbour& raider = dice.Pick(neighbourhood.neighbours);
    if (Text line = Raid(raider, farm, dice, lines); !line.empty()) farm.Log(now, std::move(line));
  }
}

}  // namespace qm::localserver
