#pragma once

#include <chrono>
#include <string>
#include <string_view>

// What the login calendar shows, as plain functions.

namespace qm {

/// The time until the next midnight UTC, as "06h 00m UTC" for 5h 59m 30s: the minute that has begun counts whole.
std::string NextDayText(std::chrono::seconds left);

/// The rarity, from 1, of the frame of a reward of that type; 0 leaves the frame as it is.
int LoginRewardRarity(std::string_view type);

/// Whether a day of the calendar is today's, and whether it has been claimed.
struct CalendarDayState {
  bool today = false;
  bool claimed = false;
};
CalendarDayState DayState(int day, int currentDay, bool allowClaim);

}  // namespace qm
