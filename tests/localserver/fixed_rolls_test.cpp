#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

// Grade C is crafted at even odds, and the veteran's seeds pay for three.
TEST_F(ServerTest, FixedRollsComeOutInTurnAndThenTheDiceRollAgain) {
  Become("veteran");
  server->FixNextRoll("crafting", "failure");
  server->FixNextRoll("crafting", "success");
  server->FixNextRoll("crafting", "failure");
  for (const bool expected : {false, true, false}) {
    EXPECT_EQ(Get("/api/crafting/chest/C")["success"], expected);
  }

  // Of the veteran's twelve tickets, one spin and then ten: the fixed prizes come first, rare as they are.
  server->FixNextRoll("wheel", "chestA");
  server->FixNextRoll("wheel", "revival");
  const Json first = Get("/api/users/gacha/1");
  const Json ten = Get("/api/users/gacha/10");
  EXPECT_EQ(first[0]["type"], "chestA");
  EXPECT_EQ(ten[0]["type"], "revival");
  EXPECT_EQ(ten.size(), 10);
}

TEST_F(ServerTest, OnlyARuleThatRollsCanBeFixedAndOnlyAtWhatItCanBe) {
  EXPECT_THROW(server->FixNextRoll("weather", "rain"), std::invalid_argument);
  EXPECT_THROW(server->FixNextRoll("evolution", "chestA"), std::invalid_argument);

  // A choice that the rule does not have fails the request, and nothing is paid for it.
  Become("veteran");
  server->FixNextRoll("wheel", "moon");
  const int tickets = Get("/api/users/ticket4gacha");
  EXPECT_EQ(Send(GameUrl("/api/users/gacha/1")).status, 500);
  EXPECT_EQ(Get("/api/users/ticket4gacha"), tickets);
}

}  // namespace
}  // namespace qm::localserver
