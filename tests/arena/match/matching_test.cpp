/*
 * Runs the search for an opponent from the menu with canned answers, faults and a dead network,
 * and checks the requests sent, the tickets and the messages shown. Timing carries most of the
 * tests: the request leaves some seconds into the counter, and the search gives up after about
 * twenty, so the waits are set around these two moments.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/pvp_level_data_controller.h"
#include "network/subdirectory.h"
#include "tests/support/game_test.h"

namespace qm {
namespace {

using testing::SizeIs;

class ArenaMatching : public GameTest {
 protected:
  void Search() { Play("profile veteran \n wait-scene Menu \n find-match pvp_free"); }
  static int FreeTickets() { return PvpLevels().modeData->tickets.freeTicket; }
  static std::string FindMatch() { return std::string(Subdirectory::FindMatchPvp_2.path); }
};

// Nothing is sent by 5.9 s, and one request by 11.1 s.
TEST_F(ArenaMatching, TheRequestGoesOutAfterTheCounterHasRunAFewSeconds) {
  Search();
  Play("wait 5.9");
  EXPECT_THAT(Sent(FindMatch()), SizeIs(0));
  Play("expect \"5s\" \n wait 5.2");
  EXPECT_THAT(Sent(FindMatch()), SizeIs(1));
  Play("wait-scene PvPGamePlay 10");
}

TEST_F(ArenaMatching, AMatchWithoutWavesIsBookedButNotPlayed) {
  Search();
  // One ticket is left, so a booking shows as 0.
  PvpLevels().modeData->tickets.freeTicket = 1;
  // The wave list is empty, which makes the level unplayable although the answer names an
  // opponent.
  Answer(FindMatch(), R"({"data": {"pvpId": "m", "competitor": {"name": "bo", "elo": 900},
                                   "matchInfo": {"monster": [{"monsterId": 1001}], "wave": [], "wavetime": [10]}}})");
  Play("wait-for \"Something went wrong\" 12");
  EXPECT_EQ(FreeTickets(), 0);
  EXPECT_EQ(PvpLevels().GetMatchPvpId(), "m");
  Play("tap #ok \n wait 25 \n expect-not #own");
  EXPECT_EQ(std::ranges::count(Scenes::Loaded(), "PvPGamePlay"), 0);
}

TEST_F(ArenaMatching, AnAnswerWithoutAMatchIsToldOnceAndSpendsNoTicket) {
  Search();
  const int tickets = FreeTickets();
  Answer(FindMatch(), R"({"success": false, "msg": "none"})");
  // The 25 s after the tap outlast the search's own limit, which must not bring the message up
  // again.
  Play("wait-for \"No opponent could be found\" 12 \n tap #ok \n wait 25 \n expect-not \"No opponent could be found\"");
  EXPECT_EQ(FreeTickets(), tickets);
}

TEST_F(ArenaMatching, ASearchThatNeverHearsBackGivesUpAfterTwentySeconds) {
  Search();
  // Offline, the request has no callback at all.
  Play("network off \n wait 20.5 \n expect-not \"No opponent could be found\"");
  Play("wait 1 \n expect \"No opponent could be found\" \n tap #ok \n wait 1 \n expect-not #own");
}

TEST_F(ArenaMatching, AfterAFailureTheCounterEndsQuietly) {
  Search();
  // The waits add up to 27 s, beyond the give-up time, and the failed request is not repeated.
  Play("fault /api/pvp/findmatch 500 \n wait 12 \n tap #ok \n wait 15");
  EXPECT_THAT(Sent(FindMatch()), SizeIs(1));
  Play("expect-not \"No opponent could be found\" \n expect-not #ok");
}

}  // namespace
}  // namespace qm
