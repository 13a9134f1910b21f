/*
 * Ties the arena's records to their serial keys and picks the avatar that a player's card shows.
 * The lobby, the match and the leaderboards are built from smaller records held by shared pointers
 * or lists, each described on its own. The current leaderboard and a past season use the same
 * outer keys but different types, so they are not interchangeable. The avatar is worked out from
 * the card's team on each call, and nothing is stored.
 */
#include "data/records/modes/pvp_arena_data.h"

#include <algorithm>

#include "engine/serial/schema.h"

namespace qm {

void SeasonInfor::Describe(Schema<SeasonInfor>& schema) {
  schema.Field("id", &SeasonInfor::id)
      .Field("season", &SeasonInfor::season)
      .Field("totalPool", &SeasonInfor::totalPool)
      .Field("start", &SeasonInfor::start)
      .Field("end", &SeasonInfor::end);
}

void RewardPvp::Describe(Schema<RewardPvp>& schema) {
  schema.Field("name", &RewardPvp::name).Field("pool", &RewardPvp::pool).Field("maxPlayer", &RewardPvp::maxPlayer);
}

void PvpRankData::Describe(Schema<PvpRankData>& schema) {
  schema.Field("_id", &PvpRankData::_id)
      .Field("elo", &PvpRankData::elo)
      .Field("win", &PvpRankData::win)
      .Field("lost", &PvpRankData::lost)
      .Field("name", &PvpRankData::name);
}

// Extends a plain leaderboard row, so the rating, wins, losses and name are described once, in the
// base.
void MyPvpRankData::Describe(Schema<MyPvpRankData>& schema) {
  schema.Base<PvpRankData>()
      .Field("top", &MyPvpRankData::top)
      .Field("rank", &MyPvpRankData::rank)
      .Field("nextRank", &MyPvpRankData::nextRank);
}

void PvpInformationData::Describe(Schema<PvpInformationData>& schema) {
  schema.Field("season", &PvpInformationData::season)
      .Field("ticket", &PvpInformationData::ticket)
      .Field("ticketFree", &PvpInformationData::ticketFree)
      .Field("current", &PvpInformationData::current)
      .Field("nextRank", &PvpInformationData::nextRank)
      .Field("reward", &PvpInformationData::reward)
      .Field("leaderboard", &PvpInformationData::leaderboard)
      .Field("strategic", &PvpInformationData::strategic)
      .Field("rewardTime", &PvpInformationData::rewardTime);
}

void PvpUserInforData::Describe(Schema<PvpUserInforData>& schema) {
  schema.Field("name", &PvpUserInforData::name)
      .Field("avatar", &PvpUserInforData::avatar)
      .Field("userId", &PvpUserInforData::userId)
      .Field("elo", &PvpUserInforData::elo)
      .Field("heros", &PvpUserInforData::heros)
      .Field("items", &PvpUserInforData::items)
      .Field("powerLevel", &PvpUserInforData::powerLevel);
}

// The player's own card has no team, and so shows the avatar as it is.
std::string PvpUserInforData::Avatar() const {
  if (heros.empty()) return avatar;
  // Finds the first plant that wears the skin named by the avatar. Plants with an empty skin are
  // passed over, or an empty avatar would match one of them and take its grade. Entries are
  // dereferenced unchecked, so the list must hold no null.
  const auto worn =
      std::ranges::find_if(heros, [&](const auto& plant) { return !plant->skin.empty() && plant->skin == avatar; });
  // Stands in when no plant wears the skin, so the avatar is then graded by the default rarity and
  // stars of a fresh record.
  const PlantData blank;
  // Both branches are lvalues, so this binds to the plant itself or to blank without a copy. That
  // is why blank is a named local that lives until the return.
  const PlantData& plant = worn == heros.end() ? blank : **worn;
  return SkinForGrade(avatar, plant.rarity, plant.star);
}

void PvpMatchData::Describe(Schema<PvpMatchData>& schema) {
  schema.Field("pvpId", &PvpMatchData::pvpId)
      .Field("competitor", &PvpMatchData::competitor)
      .Field("matchInfo", &PvpMatchData::matchInfo);
}

// Won() compares the result text exactly with "win", so any other text, an empty one included,
// counts as not won.
void PvpResultResponeData::Describe(Schema<PvpResultResponeData>& schema) {
  schema.Field("result", &PvpResultResponeData::result)
      .Field("competitorElo", &PvpResultResponeData::competitorElo)
      .Field("elo", &PvpResultResponeData::elo);
}

// Here name is a number and totalPool a whole one; in SeasonHistoryData the same keys hold a text
// and a float.
void LeaderboardData::Describe(Schema<LeaderboardData>& schema) {
  schema.Field("totalPool", &LeaderboardData::totalPool)
      .Field("name", &LeaderboardData::name)
      .Field("userRank", &LeaderboardData::userRank)
      .Field("histories", &LeaderboardData::histories);
}

// The player's id goes under userId here, but under _id in the rows of a current leaderboard.
void SeasonHistoryObjectData::Describe(Schema<SeasonHistoryObjectData>& schema) {
  schema.Field("userId", &SeasonHistoryObjectData::userId)
      .Field("tokenReceived", &SeasonHistoryObjectData::tokenReceived)
      .Field("top", &SeasonHistoryObjectData::top)
      .Field("rank", &SeasonHistoryObjectData::rank)
      .Field("elo", &SeasonHistoryObjectData::elo)
      .Field("win", &SeasonHistoryObjectData::win)
      .Field("lost", &SeasonHistoryObjectData::lost)
      .Field("name", &SeasonHistoryObjectData::name);
}

void SeasonHistoryData::Describe(Schema<SeasonHistoryData>& schema) {
  schema.Field("totalPool", &SeasonHistoryData::totalPool)
      .Field("name", &SeasonHistoryData::name)
      .Field("userRank", &SeasonHistoryData::userRank)
      .Field("histories", &SeasonHistoryData::histories);
}

}  // namespace qm
