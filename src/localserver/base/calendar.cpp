/*
 * Turns seconds into UTC text and into the start of their week.
 */
#include "localserver/base/calendar.h"

#include <fmt/chrono.h>

namespace qm::localserver {

std::string TimeText(Time time) {
  return time == 0 ? "" : fmt::format("{:%Y-%m-%dT%H:%M:%S}.000Z", fmt::gmtime(static_cast<std::time_t>(time)));
}

Time WeekStart(Time time) {
  // Day 0 was a Thursday, so day 4 was a Monday.
  constexpr Time kFirstMonday = 4 * kDay;
  return time - (time - kFirstMonday) % kWeek;
}

}  // namespace qm::localserver
