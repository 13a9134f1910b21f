#pragma once

#include <cstdint>
#include <string>

namespace qm::localserver {

/// Seconds since 1970, UTC.
using Time = std::int64_t;

inline constexpr Time kDay = 24 * 60 * 60;
inline constexpr Time kWeek = 7 * kDay;

/// Such as "2031-05-04T12:00:00.000Z"; the empty text for 0, which stands for "never".
std::string TimeText(Time time);

/// The midnight that began the week's Monday.
Time WeekStart(Time time);

}  // namespace qm::localserver
