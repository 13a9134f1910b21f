/*
 * Reports chapter progress, retention and daily activity to the analytics. The chapter and
 * retention functions compare the new value with the one in the preferences, send it only if it
 * calls for that, and store it for the next start. TrackingDAU keeps no such record, so its caller
 * has to limit how often it runs.
 */
#include "menu/home/home_analytics.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "core/tool_helper.h"
#include "data/records/player/user_data.h"
#include "engine/services/services.h"

namespace qm {
namespace {

constexpr char kChapterKey[] = "chapter_property";
constexpr char kFirstDateKey[] = "first_date";
constexpr char kDaysPlayedKey[] = "days_played";
constexpr char kRetentionKey[] = "retent_date";

constexpr double kSecondsPerDay = 86400;
/// No clock is this far from the epoch.
constexpr double kImplausibleSeconds = 1e12;

/// Nothing before the first start, or when the preference is garbled.
std::optional<double> FirstStart() {
  const std::string text = Platform().preferences.GetString(kFirstDateKey);
  double seconds = 0;
  // Empty text fails to parse, so a preference without text counts as no first start.
  const bool read = std::from_chars(text.data(), text.data() + text.size(), seconds).ec == std::errc();
  // The comparison also turns away the infinities and NaN, which from_chars can read.
  return read && std::abs(seconds) < kImplausibleSeconds ? std::optional(seconds) : std::nullopt;
}

void SendRetention(int daysSinceFirstStart, int daysPlayed) {
  Platform().analytics.SetUserProperty("days_played", fmt::to_string(daysPlayed));
  Platform().analytics.SetUserProperty("retent_type", fmt::to_string(daysSinceFirstStart));
  // Stores the number for the next send: the first start sends 1 and stores 2.
  Platform().preferences.SetInt(kDaysPlayedKey, daysPlayed + 1);
}

}  // namespace

void SetChapterProperty(int nextChapter) {
  Preferences& preferences = Platform().preferences;
  if (nextChapter == 0 || preferences.GetInt(kChapterKey) == nextChapter) return;
  preferences.SetInt(kChapterKey, nextChapter);
  Platform().analytics.SetUserProperty("Chapter", fmt::to_string(nextChapter));
}

void SetRetentionProperty(DateTime utcNow) {
  Preferences& preferences = Platform().preferences;
  const double now = ToolHelper::ConvertToUnixTime(utcNow);
  const std::optional<double> first = FirstStart();
  if (!first) {
    SendRetention(0, 1);
    return preferences.SetString(kFirstDateKey, fmt::to_string(now));
  }
  // The cast drops the fraction: 1.9 days after the first start gives 1.
  const int days = static_cast<int>((now - *first) / kSecondsPerDay);
  // With 3 stored, another start on day 3 sends nothing. A start on day 5 does, and the skipped
  // day 4 isn't counted as played.
  if (preferences.GetInt(kRetentionKey) >= std::abs(days)) return;
  SendRetention(days, preferences.GetInt(kDaysPlayedKey, 1));
  preferences.SetInt(kRetentionKey, days);
}

void TrackingDAU(const UserData& user) {
  Analytics& analytics = Platform().analytics;
  if (user.IsBlockchain()) {
    analytics.LogEvent("user_on_game", {{"type_user", "user_blockchain"}});
    analytics.SetUserProperty("USER_TYPE", "blockchain");
  } else {
    analytics.SetUserProperty("USER_TYPE", "global");
    analytics.LogEvent("user_on_game", {{"type_user", user.email.empty() ? "user_guest" : "user_email"}});
  }
}

}  // namespace qm
