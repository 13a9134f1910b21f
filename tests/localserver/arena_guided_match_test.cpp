/*
 * Checks the guided arena match, which runs beside the ordinary one on a route of its own. The
 * fixture signs in as a newcomer, and Lineup builds the body that both routes take. The tests
 * compare tickets, the tutorial list and the story lineup from before and after, so they show what
 * the guided match leaves untouched as well as what it changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

class ArenaGuidedMatch : public ServerTest {
 protected:
  ArenaGuidedMatch() { Become("arenaNewcomer"); }

  static Json Lineup(const std::string& mode) {
    return {{"userId", ""},
            {"type", mode},
            {"heros", {"plant-101", "plant-104", "", ""}},
            {"items", {"", "", ""}},
            {"id", ""}};
  }
  Json Tickets() const { return Get("/api/pvp/getPVPMode")["tickets"]; }
};

TEST_F(ArenaGuidedMatch, IsFreeRepeatableAgainstBotAndCountsTheIntroAsSeen) {
  EXPECT_THAT(Get("/api/startgame/tutorial"), testing::Not(testing::Contains(110)));
  const Json before = Tickets();
  const Json story = Get("/api/pve/currentStrategic");
  // The same mode comes twice on purpose: a second guided match must be served just like the
  // first.
  for (const std::string mode : {"pvp_free", "pvp_free"}) {
    const Json match = Post("/api/pvp/findmatchTutorial", Lineup(mode));
    EXPECT_EQ(match["competitor"]["name"], "Bot") << mode;
    EXPECT_EQ(match["matchInfo"]["pvpId"], match["pvpId"]) << mode;
  }
  EXPECT_EQ(Tickets(), before) << "the guided match costs no ticket";
  EXPECT_THAT(Get("/api/startgame/tutorial"), testing::Contains(110));
  EXPECT_EQ(Get("/api/pve/currentStrategic"), story) << "the arena's lineup is a lineup of its own";
  EXPECT_EQ(story["type"], "pve");

  // The next match is an ordinary one, for a ticket and against an invented player, and shorter: the guided one gives
  // its lessons time.
  const Json guided = Post("/api/pvp/findmatchTutorial", Lineup("pvp_free"));
  const Json match = Post("/api/pvp/findmatch", Lineup("pvp_free"));
  EXPECT_NE(match["competitor"]["name"], "Bot");
  EXPECT_GT(guided["matchInfo"]["time"].get<int>(), match["matchInfo"]["time"].get<int>());
  // Both matches lie between the two ticket readings, so a difference of exactly one means that
  // only the ordinary match was paid for.
  EXPECT_EQ(Tickets()["free_ticket"], before["free_ticket"].get<int>() - 1);
}

TEST_F(ArenaGuidedMatch, NeedsALivingPlant) {
  Json empty = Lineup("pvp_free");
  // Four empty slots keep the lineup's shape and leave only the missing plants as a reason to
  // refuse. The tutorial step must then stay unseen.
  empty["heros"] = {"", "", "", ""};
  ExpectRefused("/api/pvp/findmatchTutorial", empty);
  EXPECT_THAT(Get("/api/startgame/tutorial"), testing::Not(testing::Contains(110)));
}

}  // namespace
}  // namespace qm::localserver
