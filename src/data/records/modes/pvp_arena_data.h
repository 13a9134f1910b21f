#pragma once

#include "data/records/items/item_data.h"
#include "data/records/modes/pvp_level_data.h"
#include "data/records/plants/plant_data.h"
#include "data/records/player/strategic_data.h"
#include "data/records/server_date.h"
#include "engine/serial/json.h"

namespace qm {

// What the server says of the arena: its seasons and ranks, a granted match and a match's outcome.

/// How hard the automatic opponent plays; `None` until it has been worked out.
enum class PvpBotHardMode { None, Easy, Normal, Hard, SuperHard };

struct SeasonInfor {
  static void Describe(Schema<SeasonInfor>& schema);

  /// Names the season in the leaderboard's path.
  std::string id;
  int season = 0;
  int totalPool = 0;
  std::string start;
  std::string end;
};

/// One tier of a season's rewards.
struct RewardPvp {
  static void Describe(Schema<RewardPvp>& schema);

  std::string name;
  /// The tier's share of the pool, in percent.
  float pool = 0;
  /// How many players share the tier.
  float maxPlayer = 0;
};

/// A row of a leaderboard.
struct PvpRankData {
  static void Describe(Schema<PvpRankData>& schema);

  std::string _id;
  int elo = 0;
  int win = 0;
  int lost = 0;
  std::string name;
};

/// The player's own row in a mode.
struct MyPvpRankData : PvpRankData {
  static void Describe(Schema<MyPvpRankData>& schema);

  /// The position in the leaderboard, counted from 0.
  int top = 0;
  /// Empty while the player is unranked.
  std::string rank;
  int nextRank = 0;
};

/// The lobby of one mode.
struct PvpInformationData {
  static void Describe(Schema<PvpInformationData>& schema);

  /// When the season's rewards are paid out.
  DateTime RewardDate() const { return ServerDate(rewardTime); }

  std::shared_ptr<SeasonInfor> season;
  int ticket = 0;
  int ticketFree = 0;
  std::shared_ptr<MyPvpRankData> current;
  /// The rating at which the next rank tier begins.
  int nextRank = 0;
  RecordList<RewardPvp> reward;
  RecordList<PvpRankData> leaderboard;
  /// Its `type` is the mode's name.
  std::shared_ptr<StrategicData> strategic;
  std::string rewardTime;
};

/// A player's card in a match.
struct PvpUserInforData {
  static void Describe(Schema<PvpUserInforData>& schema);

  PvpUserInforData() = default;
  PvpUserInforData(std::string name, int elo, std::string avatar)
      : name(std::move(name)), avatar(std::move(avatar)), elo(elo) {}

  /// The avatar to show: that of the team's plant in the skin named, at the tier its rarity and stars give.
  std::string Avatar() const;

  std::string name;
  /// A plant's skin id.
  std::string avatar;
  std::string userId;
  int elo = 0;
  RecordList<PlantData> heros;
  RecordList<ItemData> items;
  int powerLevel = 0;
};

/// A match that the server has granted.
struct PvpMatchData {
  static void Describe(Schema<PvpMatchData>& schema);

  std::string pvpId;
  std::shared_ptr<PvpUserInforData> competitor;
  /// The match's level.
  std::shared_ptr<PvpLevelData> matchInfo;
};

/// The server's verdict on a match.
struct PvpResultResponeData {
  static void Describe(Schema<PvpResultResponeData>& schema);

  bool Won() const { return result == "win"; }

  std::string result;
  /// The ratings after the match.
  int competitorElo = 0;
  int elo = 0;
};

struct LeaderboardData {
  static void Describe(Schema<LeaderboardData>& schema);

  int totalPool = 0;
  int name = 0;
  std::shared_ptr<MyPvpRankData> userRank;
  /// The best first.
  RecordList<PvpRankData> histories;
};

/// A row of a past season.
struct SeasonHistoryObjectData {
  static void Describe(Schema<SeasonHistoryObjectData>& schema);

  std::string userId;
  /// What the player was given for the season.
  float tokenReceived = 0;
  int top = 0;
  std::string rank;
  int elo = 0;
  int win = 0;
  int lost = 0;
  std::string name;
};

struct SeasonHistoryData {
  static void Describe(Schema<SeasonHistoryData>& schema);

  float totalPool = 0;
  /// May be empty.
  std::string name;
  std::shared_ptr<SeasonHistoryObjectData> userRank;
  /// The best first.
  RecordList<SeasonHistoryObjectData> histories;
};

}  // namespace qm
