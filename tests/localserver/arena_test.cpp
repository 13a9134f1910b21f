/*
 * Tests the arena at two levels. The ArenaState tests call the game functions directly on a player
 * built at a fixed time, and move through seasons and days by passing later times. The ArenaRoutes
 * tests ask the running server and check that the same rules show in its answers. Places count
 * from zero throughout, so a place is also an index into a leaderboard. The opponents are computed
 * from the tables and a season, which is why the same season can be asked for again and compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "localserver/base/refusal.h"
#include "localserver/game/arena.h"
#include "localserver/game/profiles.h"
#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

/// Wednesday 2031-01-01, 12:00 UTC.
constexpr Time kNow = 1'925'035'200;

// Holds the tables and one guest player without a server. The player is built from the tables, so
// the tables must stay declared first: members are initialized in the order of their declaration.
class ArenaState : public testing::Test {
 protected:
  const Tables tables{"assets/tables"};
  Player player = MakePlayer(tables, kGuestProfile, kNow);
};

TEST_F(ArenaState, ANewPlayerRanksFarDownAmongInventedPlayersWhoFieldRealPlantsOfTheModesRarity) {
  for (const std::string_view mode : kArenaModes) {
    // Adds the mode to each failure message, since the same checks run for several modes.
    SCOPED_TRACE(mode);
    const ArenaSeason season = SeasonAt(mode, kNow);
    const std::vector<Opponent> pool = OpponentPool(tables, season);
    ASSERT_GE(pool.size(), 120U);
    // Highest rating first. The checks below rely on this order when they take the front as the
    // best opponent.
    EXPECT_TRUE(std::ranges::is_sorted(pool, std::ranges::greater{}, &Opponent::elo));
    EXPECT_GT(PlaceOf(tables, season, kStartingRating), 100);
    // One point above the best opponent gives place 0, the top.
    EXPECT_EQ(PlaceOf(tables, season, pool.front().elo + 1), 0);
    for (const Opponent& opponent : pool) {
      ASSERT_EQ(opponent.team.size(), 4U);
      EXPECT_FALSE(opponent.name.empty());
      // An avatar's name starts with the four characters of a plant code followed by an
      // underscore, and that plant must be the first of the team.
      EXPECT_EQ(opponent.avatar.substr(0, 4), opponent.team.front().code + "_");
      for (const Plant& plant : opponent.team) {
        EXPECT_TRUE(tables.plants.contains(plant.code)) << plant.code;
        // A rarity of zero or less means that the mode does not restrict its plants, so there is
        // nothing to compare.
        if (ArenaRarity(mode) > 0) EXPECT_EQ(plant.rarity, ArenaRarity(mode));
      }
    }
    // The same season always meets the same crowd, and the next one another.
    EXPECT_EQ(OpponentPool(tables, season).front().name, pool.front().name);
    // The best rating stands in for the whole crowd here: the following season must have another
    // one at its top.
    EXPECT_NE(OpponentPool(tables, SeasonNumbered(mode, season.number + 1)).front().elo, pool.front().elo);
  }
}

TEST_F(ArenaState, OpponentsNearARatingAreTheClosestFirst) {
  const ArenaSeason season = SeasonAt("pvp_free", kNow);
  const std::vector<Opponent> near = OpponentsNear(tables, season, 1500, 5);
  ASSERT_EQ(near.size(), 5U);
  // Compares distances, not ratings, because the nearest opponents can lie on either side of 1500:
  // 1490 comes before 1515.
  for (std::size_t i = 1; i < near.size(); ++i)
    EXPECT_LE(std::abs(near[i - 1].elo - 1500), std::abs(near[i].elo - 1500));
  // The last of the five is the farthest away, so this one bound covers them all.
  EXPECT_LT(std::abs(near.back().elo - 1500), 100);
}

TEST_F(ArenaState, ATicketIsSpentFreeFirstAndNeverBelowNone) {
  // A reference, so the counts read below are the player's own after each call.
  ArenaTickets& tickets = player.arena.tickets;
  // The counts left out fall back to their defaults, and the mythic count at the end depends on
  // that.
  tickets = {.free = 1, .paid = 1, .rare = 0};
  SpendTicket(player, "pvp_free");
  EXPECT_EQ(tickets.free, 0);
  EXPECT_EQ(tickets.paid, 1);
  SpendTicket(player, "pvp_free");
  EXPECT_EQ(tickets.paid, 0);
  EXPECT_THROW(SpendTicket(player, "pvp_free"), Refusal);
  // A rare match cannot be paid with another kind of ticket, and a mode outside the arena has none
  // to spend.
  EXPECT_THROW(SpendTicket(player, "pvp_rare"), Refusal);
  EXPECT_THROW(SpendTicket(player, "pve"), Refusal);
  EXPECT_EQ(tickets.rare, 0);

  // The return value tells whether the name was a kind of ticket at all; gold is turned down
  // without an exception.
  EXPECT_TRUE(AddTickets(player, "pvp_mythic_ticket", 2));
  EXPECT_FALSE(AddTickets(player, "gold", 2));
  SpendTicket(player, "pvp_mythic");
  // Two were added and one spent.
  EXPECT_EQ(tickets.mythic, 1);
}

TEST_F(ArenaState, FreeTicketsAreToppedUpOnceADay) {
  CatchUpArena(tables, player, kNow);
  EXPECT_EQ(player.arena.tickets.free, kFreeTicketsPerDay);
  SpendTicket(player, "pvp_free");
  // A minute later is still the same day, so the spent ticket stays spent.
  CatchUpArena(tables, player, kNow + 60);
  EXPECT_EQ(player.arena.tickets.free, kFreeTicketsPerDay - 1);
  // The day's catch-up fills the count to the daily number and does not add to what was left: one
  // short of the number becomes the number again.
  CatchUpArena(tables, player, kNow + kDay);
  EXPECT_EQ(player.arena.tickets.free, kFreeTicketsPerDay);
}

TEST_F(ArenaState, RatingsMoveMoreForTheUnexpectedResult) {
  // This is a copy, so the change at the end of the test alters only the local standing and not
  // the player's.
  ArenaStanding standing = StandingIn(player, "pvp_rare", kNow);
  EXPECT_EQ(standing.elo, kStartingRating);
  // Equal ratings move by 16 in either direction. An upset moves more than that, yet a loss stays
  // short of 32.
  EXPECT_EQ(RatingChange(1000, 1000, true), 16);
  EXPECT_EQ(RatingChange(1000, 1000, false), -16);
  EXPECT_GT(RatingChange(1000, 1400, true), 16);
  EXPECT_GT(RatingChange(1400, 1000, false), -32);
  EXPECT_LT(RatingChange(1400, 1000, false), -16);
  // A loss takes no more than the player has: 16 would be due, but a rating of 5 gives up 5 and
  // stops at zero.
  EXPECT_EQ(RatingChange(5, 5, false), -5);
  EXPECT_EQ(ChangeRating(standing, 1000, true), 1016);
  EXPECT_EQ(standing.wins, 1);
}

TEST_F(ArenaState, RanksAreNamedOnceEnoughMatchesArePlayed) {
  // One win and one loss make two matches, which is still too few for a name. The second win makes
  // three, and the name appears.
  ArenaStanding standing{.elo = 1450, .wins = 1, .losses = 1};
  EXPECT_EQ(RankName(standing, "en"), "");
  standing.wins = 2;
  EXPECT_EQ(RankName(standing, "en"), "Silver");
  EXPECT_EQ(RankName(standing, "es"), "Plata");
  standing.elo = 2300;
  EXPECT_EQ(RankName(standing, "en"), "Master");
  // Gives the first threshold strictly above the rating, so a player at exactly 1500 is shown 1600
  // and not the threshold already reached.
  EXPECT_EQ(NextRank(1450), 1500);
  EXPECT_EQ(NextRank(1500), 1600);
}

TEST_F(ArenaState, AnEndedSeasonGoesIntoTheHistoryAndPaysARankedPlace) {
  const ArenaSeason running = SeasonAt("pvp_legend", kNow);
  EXPECT_LT(running.start, kNow);
  // The end belongs to the season, which is why the catch-up below uses one second more.
  EXPECT_LE(kNow, running.end);
  // Must be a reference: the assignment on the next line has to reach the player's stored
  // standing, or the catch-up would find nothing to settle.
  ArenaStanding& standing = StandingIn(player, "pvp_legend", kNow);
  // A rating of 9000 beats the whole crowd and five wins are enough to be ranked, so the player
  // finishes at place 0.
  standing = {.season = running.number, .elo = 9000, .wins = 5};
  const double tokens = player.gmoxa;

  CatchUpArena(tables, player, running.end + 1);
  ASSERT_EQ(player.arena.history.size(), 1U);
  const ArenaPastSeason& past = player.arena.history.front();
  EXPECT_EQ(past.season, running.number);
  EXPECT_EQ(past.top, 0);
  EXPECT_DOUBLE_EQ(past.tokenReceived, TokensForPlace(running, 0));
  // Without this the comparison above would also hold if both sides were zero.
  EXPECT_GT(past.tokenReceived, 0);
  EXPECT_DOUBLE_EQ(player.gmoxa, tokens + past.tokenReceived);
  EXPECT_EQ(player.arena.standings.at("pvp_legend").season, running.number + 1);
  // The standing moves to the next season with the starting rating, so nothing of the 9000 carries
  // over.
  EXPECT_EQ(player.arena.standings.at("pvp_legend").elo, kStartingRating);
  EXPECT_DOUBLE_EQ(TokensForPlace(running, 500), 0);
}

TEST_F(ArenaState, EachModeAndTheLaneBattleKeepALineupOfTheirOwn) {
  // The call returns a reference into the player, so this write is stored and would show up below
  // if two modes shared a lineup.
  LineupFor(player, "pvp_rare").plants[0] = "plant-104";
  EXPECT_EQ(LineupFor(player, "pve").plants[0], "plant-101");
  EXPECT_EQ(LineupFor(player, "pvp_free").plants[0], "");
  EXPECT_THROW(LineupFor(player, "pvp_gold"), Refusal);
}

}  // namespace
}  // namespace qm::localserver

namespace qm::localserver {
namespace {

using ArenaRoutes = ServerTest;

// The alias gives these tests a suite name of their own on the plain server fixture, whose clock
// is the member now.
TEST_F(ArenaRoutes, TheModesCarryTheirSeasonsAndTheTicketsTheDaysFreeOnes) {
  Become("veteran");
  const Json modes = Get("/api/pvp/getPVPMode");
  EXPECT_EQ(modes["tickets"], Json::parse(R"({"free_ticket": 5, "ticket": 3, "rare_ticket": 2, "mythic_ticket": 1,
                                              "legend_ticket": 0})"));
  ASSERT_EQ(modes["modes"].size(), 4U);
  for (const Json& mode : modes["modes"])
    EXPECT_EQ(mode["season"], SeasonAt(mode["type"].get<std::string>(), now).number);

  const Json config = Load()["config"];
  EXPECT_EQ(config["pvpFreeEnable"], true);
  EXPECT_EQ(config["pvpMythicEnable"], false);
  EXPECT_EQ(config["pvpPowerLevelX"], 80);
}

TEST_F(ArenaRoutes, ABoughtTicketServesItsArena) {
  Become("veteran");
  // The first item raises the paid count from 3 to 4, the second the rare count from 2 to 3. The
  // names of the items are not the names of the counts.
  Post("/api/users/buyitem", {{"itemId", "pvpticket"}, {"quantity", 1}});
  Post("/api/users/buyitem", {{"itemId", "pvp_rare_ticket"}, {"quantity", 1}});
  const Json tickets = Get("/api/pvp/getPVPMode")["tickets"];
  EXPECT_EQ(tickets["ticket"], 4);
  EXPECT_EQ(tickets["rare_ticket"], 3);
}

TEST_F(ArenaRoutes, TheLobbyGivesTheOwnPlaceTheRewardsAndTheModesLineup) {
  Become("veteran");
  const Json lobby = Get("/api/pvp/beginPVPInfo?type=pvp_free");
  const Json& current = lobby["current"];
  EXPECT_EQ(current["elo"], 1480);
  EXPECT_EQ(current["rank"], "Silver");
  EXPECT_EQ(current["name"], "old heather");
  EXPECT_EQ(lobby["nextRank"], 1500);
  // Places start at zero and the lobby lists ten rows, so a place above 10 means that the player
  // is not among them.
  EXPECT_GT(current["top"], 10);
  EXPECT_EQ(lobby["leaderboard"].size(), 10U);
  EXPECT_EQ(lobby["strategic"]["type"], "pvp_free");
  EXPECT_EQ(lobby["strategic"]["heros"][0], "plant-109");
  // The id is the mode and the season's number joined by a hyphen. The leaderboard route takes it
  // back in this form.
  EXPECT_EQ(lobby["season"]["id"], "pvp_free-" + std::to_string(lobby["season"]["season"].get<int>()));
  EXPECT_EQ(lobby["rewardTime"], lobby["season"]["end"]);
  EXPECT_FALSE(lobby["reward"].empty());

  // A mode never played starts unranked, at the bottom of its crowd.
  const Json mythic = Get("/api/pvp/beginPVPInfo?type=pvp_mythic")["current"];
  EXPECT_EQ(mythic["elo"], kStartingRating);
  EXPECT_EQ(mythic["rank"], "");
  EXPECT_GT(mythic["top"], 100);
  ExpectRefused("/api/pvp/beginPVPInfo?type=pve");
  ExpectRefused("/api/pvp/beginPVPInfo");
}

TEST_F(ArenaRoutes, EachTypeKeepsItsOwnLineupAndMarksItsPlants) {
  Become("veteran");
  const Json rare{{"type", "pvp_rare"}, {"heros", {"plant-105", "", "", ""}}, {"items", {"", "", ""}}, {"id", ""}};
  EXPECT_EQ(Post("/api/pve/saveStrategic", rare)["type"], "pvp_rare");
  // Saving the rare lineup must leave the story's lineup alone.
  EXPECT_EQ(Get("/api/pve/currentStrategic")["heros"][0], "plant-101");
  EXPECT_EQ(Get("/api/pvp/beginPVPInfo?type=pvp_rare")["strategic"]["heros"][0], "plant-105");
  // The marks follow the saved lineups: a plant in the rare one carries its mark, and one left out
  // does not.
  EXPECT_EQ(PlantOf("plant-105")["inStrategicPVPRare"], true);
  EXPECT_EQ(PlantOf("plant-107")["inStrategicPVPRare"], false);
  EXPECT_EQ(PlantOf("plant-109")["inStrategicPVPFree"], true);
  EXPECT_EQ(PlantOf("plant-101")["inStrategicPVE"], true);

  Json wrong = rare;
  wrong["heros"][0] = "plant-103";
  ExpectRefused("/api/pve/saveStrategic", wrong);
  wrong["type"] = "pvp_gold";
  ExpectRefused("/api/pve/saveStrategic", wrong);
  // The story's own lineup is still saved without a type.
  Json story = rare;
  story.erase("type");
  story["heros"] = {"plant-104", "", "", ""};
  Post("/api/pve/saveStrategic", story);
  EXPECT_EQ(Get("/api/pve/currentStrategic")["heros"][0], "plant-104");
  // The story's save must not fall through to the lineup saved last, so the rare one still holds
  // plant-105.
  EXPECT_EQ(Get("/api/pvp/beginPVPInfo?type=pvp_rare")["strategic"]["heros"][0], "plant-105");
}

TEST_F(ArenaRoutes, TheLeaderboardAndThePastSeasonsPlaceThePlayerAmongTheCrowd) {
  Become("veteran");
  const Json lobby = Get("/api/pvp/beginPVPInfo?type=pvp_free");
  const Json board = Get("/api/pvp/leaderboard/" + lobby["season"]["id"].get<std::string>());
  const int top = board["userRank"]["top"];
  EXPECT_EQ(top, lobby["current"]["top"]);
  // Stops the test before the next line: indexing a constant JSON array beyond its end is
  // undefined, not an error that could be caught.
  ASSERT_GT(std::ssize(board["histories"]), top);
  // The player's row stands at the index given by the place, so the crowd above it fills exactly
  // the rows before.
  EXPECT_EQ(board["histories"][top]["name"], "old heather");
  EXPECT_GE(board["histories"][0]["elo"], board["histories"][1]["elo"]);
  ExpectRefused("/api/pvp/leaderboard/pvp_free-1");

  // The number counts back from the running season, so 1 is the one just ended, as the name
  // checked below confirms.
  const Json last = Get("/api/pvp/seasonrecent/1/histories?type=pvp_free");
  EXPECT_EQ(last["userRank"]["elo"], 1610);
  const int place = last["userRank"]["top"];
  // Ends the test before the row lookup if the place is 100 or beyond.
  ASSERT_LT(place, 100);
  EXPECT_EQ(last["histories"][place]["name"], "old heather");
  EXPECT_EQ(last["histories"][place]["tokenReceived"], last["userRank"]["tokenReceived"]);
  EXPECT_EQ(last["name"], "Season " + std::to_string(lobby["season"]["season"].get<int>() - 1));
  EXPECT_EQ(Get("/api/pvp/seasonrecent/2/histories?type=pvp_free")["userRank"]["elo"], 1380);
  // A season that the player sat out ranks the player last.
  EXPECT_EQ(Get("/api/pvp/seasonrecent/3/histories?type=pvp_free")["userRank"]["tokenReceived"], 0);
  // The routes reach three seasons back and no further.
  ExpectRefused("/api/pvp/seasonrecent/4/histories?type=pvp_free");
}

}  // namespace
}  // namespace qm::localserver
