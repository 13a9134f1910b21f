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

/// The newest version of the application.
inline constexpr RemoteText kCheckVersion{"check_version",
                                          R"({"type": 0, "version": "1.0", "message": "", "url": ""})"};

/// The testers.
inline constexpr RemoteText kUserIds{"user_ids", R"({"Ids": []})"};

/// How hard the arena's automatic opponent plays, and from which places of the leaderboard: the arena's crowd is 150
/// players, of whom the best ten meet the hardest opponent. Its pets wait for lanes as busy as an arena's get.
inline constexpr RemoteText kBotPvp{"bot_pvp", R"({
  "ranks": [{"type": "easy", "value": 150}, {"type": "normal", "value": 120},
            {"type": "hard", "value": 70}, {"type": "supperhard", "value": 10}],
  "easy": {"activate_zombies": 14, "isswap": false, "smart": {"time": 60, "remaining_hp": 20, "active": 0},
    "items": {"isRevival": false, "hp": {"type": "smallhealth", "amount": 1}, "mana": {"type": "smallmana", "amount": 1}},
    "botPetSkillData": {"sp_debuff_def_zombie": 5, "dps_buff_as_zombie": 5, "tank_buff_def_zombie": 5,
      "tank_ignore_zombie": 5, "farm_stun_zombie": 5, "farm_counter_zombie": 2}},
  "normal": {"activate_zombies": 11, "isswap": false, "smart": {"time": 45, "remaining_hp": 30, "active": 1},
    "items": {"isRevival": false, "hp": {"type": "medhealth", "amount": 2}, "mana": {"type": "medmana", "amount": 2}},
    "botPetSkillData": {"sp_debuff_def_zombie": 5, "dps_buff_as_zombie": 5, "tank_buff_def_zombie": 5,
      "tank_ignore_zombie": 5, "farm_stun_zombie": 5, "farm_counter_zombie": 2}},
  "hard": {"activate_zombies": 8, "isswap": true, "smart": {"time": 30, "remaining_hp": 40, "active": 1},
    "items": {"isRevival": true, "hp": {"type": "medhealth", "amount": 1}, "mana": {"type": "medmana", "amount": 3}},
    "botPetSkillData": {"sp_debuff_def_zombie": 5, "dps_buff_as_zombie": 5, "tank_buff_def_zombie": 5,
      "tank_ignore_zombie": 5, "farm_stun_zombie": 5, "farm_counter_zombie": 2}},
  "supperhard": {"activate_zombies": 6, "isswap": true, "smart": {"time": 15, "remaining_hp": 50, "active": 2},
    "items": {"isRevival": true, "hp": {"type": "bighealth", "amount": 3}, "mana": {"type": "bigmana", "amount": 3}},
    "botPetSkillData": {"sp_debuff_def_zombie": 5, "dps_buff_as_zombie": 5, "tank_buff_def_zombie": 5,
      "tank_ignore_zombie": 5, "farm_stun_zombie": 5, "farm_counter_zombie": 2}}
})"};

/// How often each segment of players meets an interstitial.
inline constexpr RemoteText kAdsClassifyData{"ads_classify_data", R"({"adsFullConditions": [
  {"Chap": 1, "Level": 12, "PauseCount": -1, "FailCount": 2, "WinCount": 3, "TimeCheck": 300},
  {"Chap": 1, "Level": 8,  "PauseCount": 3,  "FailCount": 1, "WinCount": 2, "TimeCheck": 180},
  {"Chap": 1, "Level": 30, "PauseCount": -1, "FailCount": 5, "WinCount": 8, "TimeCheck": 900}
]})"};

}  // namespace qm
