#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

/// Microseconds, since 64 bits of nanoseconds do not reach back to year 1.
using TimeSpan = std::chrono::microseconds;
/// A moment on the UTC calendar or, where a name says so, on the device's local one.
using DateTime = std::chrono::sys_time<TimeSpan>;

constexpr DateTime MakeDate(int year, unsigned month, unsigned day) {
  return std::chrono::sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day));
}

/// Stands for a date that was never set.
inline constexpr DateTime kEarliestDateTime = MakeDate(1, 1, 1);

constexpr double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
constexpr TimeSpan FromSeconds(double seconds) {
  return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

/// The midnight that began the moment's day.
constexpr DateTime StartOfDay(DateTime moment) { return std::chrono::floor<std::chrono::days>(moment); }

struct Calendar {
  int year, month, day, hour, minute, second, millisecond;
  int dayOfYear;  ///< From 1.
};
Calendar ToCalendar(DateTime moment);

/// Reads "2024-05-17", with an optional time ("T08:30", ":15", ".250") and zone ("Z", "+07:00"), as UTC. A text without
/// a zone is the device's local time.
std::optional<DateTime> ParseDateTime(std::string_view text);
/// "2024-05-17T08:30:15.250Z"
std::string FormatDateTime(DateTime utc);

}  // namespace qm
