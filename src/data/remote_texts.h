#pragma once

#include <string>
#include <string_view>

namespace qm {

/// A text of remote configuration, and the one that ships with the application.
struct RemoteText {
  /// The active remote value, unless that is empty.
  std::string Load() const;

  std::string_view key;
  std::string_view builtIn;
};

/// The testers.
inline constexpr RemoteText kUserIds{"user_ids", R"({"Ids": []})"};

/// How often each segment of players meets an interstitial.
inline constexpr RemoteText kAdsClassifyData{"ads_classify_data", R"({"adsFullConditions": [
  {"Chap": 1, "Level": 12, "PauseCount": -1, "FailCount": 2, "WinCount": 3, "TimeCheck": 300},
  {"Chap": 1, "Level": 8,  "PauseCount": 3,  "FailCount": 1, "WinCount": 2, "TimeCheck": 180},
  {"Chap": 1, "Level": 30, "PauseCount": -1, "FailCount": 5, "WinCount": 8, "TimeCheck": 900}
]})"};

}  // namespace qm
