/*
 * Works out spin turns from stored times when asked, finds planted plants and trims the activity
 * log.
 */
#include "localserver/game/farm.h"

#include <algorithm>
#include <utility>

namespace qm::localserver {

void Farm::CatchUp(Time now) {
  spinFrom = std::min(spinFrom, now);
  if (spinTurns >= kMaxSpinTurns) {
    spinFrom = now;
    return;
  }
  const Time earned = (now - spinFrom) / kSpinTurnSeconds;
  spinTurns = static_cast<int>(std::min<Time>(kMaxSpinTurns, spinTurns + earned));
  // Moves on by whole hours only: 3 turns and 2.5 hours give 5 turns, and the half hour still
  // counts.
  spinFrom = spinTurns >= kMaxSpinTurns ? now : spinFrom + earned * kSpinTurnSeconds;
}

bool Farm::Holds(std::string_view plantId) const {
  return std::ranges::any_of(slots, [&](const FarmSlot& slot) { return slot.plant == plantId; });
}

void Farm::Log(Time now, Text description) {
  log.push_back({now, std::move(description)});
  if (log.size() > kFarmLogLength) log.erase(log.begin(), log.end() - kFarmLogLength);
}

}  // namespace qm::localserver
