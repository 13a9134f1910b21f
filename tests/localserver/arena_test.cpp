#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "localserver/base/refusal.h"
#include "localserver/game/arena.h"
#include "localserver/game/profiles.h"

namespace qm::localserver {
namespace {

/// Wednesday 2031-01-01, 12:00 UTC.
constexpr Time kNow = 1'925'035'200;

class ArenaState : public testing::Test {
 protected:
  const Tables tables{"assets/tables"};
  Player player = MakePlayer(tables, kGuestProfile, kNow);
};

TEST_F(ArenaState, ANewPlayerRanksFarDownAmongInventedPlayersWhoFieldRealPlantsOfTheModesRarity) {
  for (const std::string_view mode : kArenaModes) {
    SCOPED_TRACE(mode);
    const ArenaSeason season = SeasonAt(mode, kNow);
    const std::vector<Opponent> pool = OpponentPool(tables, season);
    ASSERT_GE(pool.size(), 120U);
    EXPECT_TRUE(std::ranges::is_sorted(pool, std::ranges::greater{}, &Opponent::elo));
    EXPECT_GT(PlaceOf(tables, season, kStartingRating), 100);
    EXPECT_EQ(PlaceOf(tables, season, pool.front().elo + 1), 0);
    for (const Opponent& opponent : pool) {
      ASSERT_EQ(opponent.team.size(), 4U);
      EXPECT_FALSE(opponent.name.empty());
      EXPECT_EQ(opponent.avatar.substr(0, 4), opponent.team.front().code + "_");
      for (const Plant& plant : opponent.team) {
        EXPECT_TRUE(tables.plants.contains(plant.code)) << plant.code;
        if (ArenaRarity(mode) > 0) EXPECT_EQ(plant.rarity, ArenaRarity(mode));
      }
    }
    // The same season always meets the same crowd, and the next one another.
    EXPECT_EQ(OpponentPool(tables, season).front().name, pool.front().name);
    EXPECT_NE(OpponentPool(tables, SeasonNumbered(mode, season.number + 1)).front().elo, pool.front().elo);
  }
}

TEST_F(ArenaState, OpponentsNearARatingAreTheClosestFirst) {
  const ArenaSeason season = SeasonAt("pvp_free", kNow);
  const std::vector<Opponent> near = OpponentsNear(tables, season, 1500, 5);
  ASSERT_EQ(near.size(), 5U);
  for (std::size_t i = 1; i < near.size(); ++i)
    EXPECT_LE(std::abs(near[i - 1].elo - 1500), std::abs(near[i].elo - 1500));
  EXPECT_LT(std::abs(near.back().elo - 1500), 100);
}

TEST_F(ArenaState, ATicketIsSpentFreeFirstAndNeverBelowNone) {
  ArenaTickets& tickets = player.arena.tickets;
  tickets = {.free = 1, .paid = 1, .rare = 0};
  SpendTicket(player, "pvp_free");
  EXPECT_EQ(tickets.free, 0);
  EXPECT_EQ(tickets.paid, 1);
  SpendTicket(player, "pvp_free");
  EXPECT_EQ(tickets.paid, 0);
  EXPECT_THROW(SpendTicket(player, "pvp_free"), Refusal);
  EXPECT_THROW(SpendTicket(player, "pvp_rare"), Refusal);
  EXPECT_THROW(SpendTicket(player, "pve"), Refusal);
  EXPECT_EQ(tickets.rare, 0);

  EXPECT_TRUE(AddTickets(player, "pvp_mythic_ticket", 2));
  EXPECT_FALSE(AddTickets(player, "gold", 2));
  SpendTicket(player, "pvp_mythic");
  EXPECT_EQ(tickets.mythic, 1);
}

TEST_F(ArenaState, FreeTicketsAreToppedUpOnceADay) {
  CatchUpArena(tables, player, kNow);
  EXPECT_EQ(player.arena.tickets.free, kFreeTicketsPerDay);
  SpendTicket(player, "pvp_free");
  CatchUpArena(tables, player, kNow + 60);
  EXPECT_EQ(player.arena.tickets.free, kFreeTicketsPerDay - 1);
  CatchUpArena(tables, player, kNow + kDay);
  EXPECT_EQ(player.arena.tickets.free, kFreeTicketsPerDay);
}

TEST_F(ArenaState, RatingsMoveMoreForTheUnexpectedResult) {
  ArenaStanding standing = StandingIn(player, "pvp_rare", kNow);
  EXPECT_EQ(standing.elo, kStartingRating);
  EXPECT_EQ(RatingChange(1000, 1000, true), 16);
  EXPECT_EQ(RatingChange(1000, 1000, false), -16);
  EXPECT_GT(RatingChange(1000, 1400, true), 16);
  EXPECT_GT(RatingChange(1400, 1000, false), -32);
  EXPECT_LT(RatingChange(1400, 1000, false), -16);
  EXPECT_EQ(RatingChange(5, 5, false), -5);
  EXPECT_EQ(ChangeRating(standing, 1000, true), 1016);
  EXPECT_EQ(standing.wins, 1);
}

TEST_F(ArenaState, RanksAreNamedOnceEnoughMatchesArePlayed) {
  ArenaStanding standing{.elo = 1450, .wins = 1, .losses = 1};
  EXPECT_EQ(RankName(standing, "en"), "");
  standing.wins = 2;
  EXPECT_EQ(RankName(standing, "en"), "Silver");
  EXPECT_EQ(RankName(standing, "es"), "Plata");
  standing.elo = 2300;
  EXPECT_EQ(RankName(standing, "en"), "Master");
  EXPECT_EQ(NextRank(1450), 1500);
  EXPECT_EQ(NextRank(1500), 1600);
}

TEST_F(ArenaState, AnEndedSeasonGoesIntoTheHistoryAndPaysARankedPlace) {
  const ArenaSeason running = SeasonAt("pvp_legend", kNow);
  EXPECT_LT(running.start, kNow);
  EXPECT_LE(kNow, running.end);
  ArenaStanding& standing = StandingIn(player, "pvp_legend", kNow);
  standing = {.season = running.number, .elo = 9000, .wins = 5};
  const double tokens = player.gmoxa;

  CatchUpArena(tables, player, running.end + 1);
  ASSERT_EQ(player.arena.history.size(), 1U);
  const ArenaPastSeason& past = player.arena.history.front();
  EXPECT_EQ(past.season, running.number);
  EXPECT_EQ(past.top, 0);
  EXPECT_DOUBLE_EQ(past.tokenReceived, TokensForPlace(running, 0));
  EXPECT_GT(past.tokenReceived, 0);
  EXPECT_DOUBLE_EQ(player.gmoxa, tokens + past.tokenReceived);
  EXPECT_EQ(player.arena.standings.at("pvp_legend").season, running.number + 1);
  EXPECT_EQ(player.arena.standings.at("pvp_legend").elo, kStartingRating);
  EXPECT_DOUBLE_EQ(TokensForPlace(running, 500), 0);
}

TEST_F(ArenaState, EachModeAndTheLaneBattleKeepALineupOfTheirOwn) {
  LineupFor(player, "pvp_rare").plants[0] = "plant-104";
  EXPECT_EQ(LineupFor(player, "pve").plants[0], "plant-101");
  EXPECT_EQ(LineupFor(player, "pvp_free").plants[0], "");
  EXPECT_THROW(LineupFor(player, "pvp_gold"), Refusal);
}

}  // namespace
}  // namespace qm::localserver
