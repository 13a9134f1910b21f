/*
 * Converts between moments and their written form. Parsing moves one `Cursor` over the text from
 * left to right; a mismatch only clears its flag, so the steps go on without checks and the result
 * counts only if `Finished` agrees at the end. Formatting goes through `ToCalendar`.
 */
#include "engine/base/date_time.h"

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/base/time.h"

namespace qm {
namespace {

using namespace std::chrono;

/// Reads a text from the left and remembers whether anything was amiss.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : rest(text) {}

  // Takes one character, whichever of the set it is, not the set as a word.
  bool Skip(std::string_view anyOf) {
    if (rest.empty() || anyOf.find(rest.front()) == std::string_view::npos) return false;
    rest.remove_prefix(1);
    return true;
  }
  void Expect(std::string_view anyOf) { sound &= Skip(anyOf); }

  // Wants exactly so many digits. For "7:" and two digits it takes the 7, then the colon clears
  // `sound`, and the 7 returned is of no account.
  int Number(int digits, int most) {
    int number = 0;
    for (int i = 0; i < digits; ++i) {
      sound &= AtDigit();
      if (sound) number = number * 10 + TakeDigit();
    }
    sound &= number <= most;
    return number;
  }

  TimeSpan Fraction() {
    TimeSpan fraction{0};
    // ".25" adds 200 ms and 50 ms. After the sixth digit `place` is 0, so further digits are read
    // but add nothing.
    for (TimeSpan place = 100ms; AtDigit(); place /= 10) fraction += place * TakeDigit();
    return fraction;
  }

  bool Finished() const { return sound && rest.empty(); }

 private:
  bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }
  int TakeDigit() {
    const int digit = rest.front() - '0';
    rest.remove_prefix(1);
    return digit;
  }

  std::string_view rest;
  bool sound = true;
};

TimeSpan ReadTimeOfDay(Cursor& cursor) {
  TimeSpan time = hours(cursor.Number(2, 23));
  cursor.Expect(":");
  time += minutes(cursor.Number(2, 59));
  if (cursor.Skip(":")) time += seconds(cursor.Number(2, 59));
  if (cursor.Skip(".")) time += cursor.Fraction();
  return time;
}

// Nothing is returned when no zone is written, which differs from "Z", an offset of zero. The
// colon may be missing: "+0700" is read like "+07:00".
std::optional<TimeSpan> ReadZone(Cursor& cursor) {
  if (cursor.Skip("Z")) return TimeSpan(0);
  const bool east = cursor.Skip("+");
  if (!east && !cursor.Skip("-")) return std::nullopt;
  TimeSpan offset = hours(cursor.Number(2, 14));
  cursor.Skip(":");
  offset += minutes(cursor.Number(2, 59));
  return east ? offset : -offset;
}

}  // namespace

Calendar ToCalendar(DateTime moment) {
  // Rounding down, not towards zero, keeps the time of day positive before 1970: a microsecond
  // before it is 23:59:59.999 on 31 December 1969.
  const sys_days midnight = floor<days>(moment);
  const year_month_day date(midnight);
  const hh_mm_ss time(floor<milliseconds>(moment - midnight));
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = static_cast<int>(time.hours().count()),
          .minute = static_cast<int>(time.minutes().count()),
          .second = static_cast<int>(time.seconds().count()),
          .millisecond = static_cast<int>(time.subseconds().count()),
          .dayOfYear = static_cast<int>((midnight - sys_days(date.year() / January / 1)).count()) + 1};
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  Cursor cursor(Trim(text));
  const year itsYear(cursor.Number(4, 9999));
  cursor.Expect("-");
  const month itsMonth(cursor.Number(2, 12));
  cursor.Expect("-");
  const year_month_day date = itsYear / itsMonth / cursor.Number(2, 31);
  const TimeSpan time = cursor.Skip("T ") ? ReadTimeOfDay(cursor) : TimeSpan(0);
  const std::optional<TimeSpan> zone = ReadZone(cursor);
  // The ranges alone would let 30 February or a month 00 pass; `ok` turns them down.
  if (!cursor.Finished() || !date.ok()) return std::nullopt;

  const DateTime written = sys_days(date) + time;
  // East of Greenwich clocks are ahead, so the offset is taken away: 08:30+07:00 is 01:30 UTC.
  return zone ? written - *zone : Time::ToUtc(written);
}

// Microseconds below a whole millisecond are cut off, so a moment read back can be slightly
// earlier.
std::string FormatDateTime(DateTime utc) {
  const Calendar at = ToCalendar(utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", at.year, at.month, at.day, at.hour, at.minute,
                     at.second, at.millisecond);
}

}  // namespace qm
