/*
 * Turns a time left, a reward type and a day number into what the calendar shows, keeping no state
 * of its own.
 */
#include "rewards/calendar/calendar_rules.h"

#include "core/tool_helper.h"
#include "engine/text/format.h"

namespace qm {

std::string NextDayText(std::chrono::seconds left) {
  const ToolHelper::HoursMinutes shown = ToolHelper::BegunMinutesLeft(left.count());
  return fmt::format("{}h {}m UTC", FormatD2(shown.hours), FormatD2(shown.minutes));
}

int LoginRewardRarity(std::string_view type) {
  if (type == "chestB") return 1;
  if (type == "chestA" || type == "gachaticket") return 2;
  if (type == "chestS") return 3;
  if (type == "chestSS") return 4;
  return 0;
}

CalendarDayState DayState(int day, int currentDay, bool allowClaim) {
  // With currentDay 5 and allowClaim true, day 4 is claimed, day 5 is today's and open, and day 6
  // is neither.
  if (day == currentDay) return {.today = true, .claimed = !allowClaim};
  return {.today = false, .claimed = day < currentDay};
}

}  // namespace qm
