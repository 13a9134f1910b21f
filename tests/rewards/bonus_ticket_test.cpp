/*
 * Covers the bonus cards, first as plain rules and then on the screen. The rules take the running
 * card and the card in question and give a state, which decides what the card offers. The screen
 * tests replace the server's list of cards where they need a special one, and must do so before
 * the tap on #cards that asks for it.
 */
#include "rewards/cards/bonus_ticket_card_controller.h"
#include "rewards/cards/bonus_ticket_rules.h"
#include "tests/rewards/rewards_fixture.h"

namespace qm {
namespace {

using testing::SizeIs;

TEST(BonusTicketRulesTest, WhileACardRunsTheLowerRanksAreLockedAndTheHigherOnesMayTakeOver) {
  const CurrentBonusTicket platinum{.type = "platinum", .remainDay = 3};
  struct Case {
    const char* type;
    int owned;
    std::string_view state;
  };
  // Rank is looked at before the count: gold with no ticket is locked as lower, not reported as
  // lacking tickets, and ruby, which ranks higher, is the one that lacks them. An unknown rank
  // such as "tin" counts as lower even when one is owned.
  for (const Case& c : {Case{"platinum", 1, kRemainsState}, Case{"bronze", 2, kLowerState},
                        Case{"gold", 0, kLowerState}, Case{"herald", 1, kActiveState}, Case{"ruby", 0, kNoEnoughState},
                        Case{"diamond", 3, kActiveState}, Case{"tin", 1, kLowerState}}) {
    EXPECT_EQ(CardState(&platinum, {.type = c.type, .amount = c.owned}), c.state) << c.type;
  }
}

TEST(BonusTicketRulesTest, WithoutARunningCardOnlyTheCountMatters) {
  // No days remain, so this card counts as not running. Its high rank must not lock bronze, and
  // its own rank can be started again.
  const CurrentBonusTicket ended{.type = "diamond", .remainDay = 0};
  EXPECT_EQ(CardState(nullptr, {.type = "bronze", .amount = 0}), kNoEnoughState);
  EXPECT_EQ(CardState(&ended, {.type = "bronze", .amount = 1}), kActiveState);
  EXPECT_EQ(CardState(&ended, {.type = "diamond", .amount = 1}), kActiveState);
}

TEST(BonusTicketRulesTest, ThePicturesOfARankComeInThreeSets) {
  EXPECT_EQ(RankPictureIndex("bronze"), 0);
  // An unknown rank falls back to the first set.
  EXPECT_EQ(RankPictureIndex("tin"), 0);
  EXPECT_EQ(RankPictureIndex("gold"), 1);
  EXPECT_EQ(RankPictureIndex("herald"), 1);
  EXPECT_EQ(RankPictureIndex("ruby"), 2);
  EXPECT_EQ(RankPictureIndex("diamond"), 2);
}

class BonusTicketTest : public RewardsFixture {
 protected:
  void SetUp() override {
    LogIn("veteran");
    OpenMenu();
  }
};

TEST_F(BonusTicketTest, WithoutCardsTheNoticeGoesBack) {
  // The request succeeds with an empty list, so the notice comes from the missing cards and not
  // from a failure of the network.
  Answer("/api/storage/cards", R"({"success": true, "data": {"cards": []}})");
  Play("tap #cards\n wait-for \"Something went wrong. Please try again.\"\n wait 0.5\n tap #oneButton/ok\n wait 0.6");
  Play("wait-for #mail\n expect-not \"Bonus cards\"");
}

TEST_F(BonusTicketTest, ACardShowsNoMoreRewardsThanItHasSlots) {
  // Five rewards for four slots. Their amounts differ, so the texts show which ones made it: "x4"
  // is the last, and "x5" has no place.
  Answer("/api/storage/cards", R"({"success": true, "data": {"cards": [{"type": "gold", "amount": 1, "rewards": [
    {"type": "gold", "amount": 1}, {"type": "gem", "amount": 2}, {"type": "energy", "amount": 3},
    {"type": "smallhealth", "amount": 4}, {"type": "chestB", "amount": 5}]}]}})");
  Play("tap #cards\n wait-for \"x4\"\n expect-not \"x5\"");
  EXPECT_THAT(FindAll<BonusTicketItemController>(), SizeIs(4));
}

TEST_F(BonusTicketTest, ACardWithoutTicketsSaysSo) {
  Play("tap #cards\n wait-for \"Bronze\"\n wait 0.4\n tap #card:1/states/NoEnough/button");
  Play("wait-for \"You have no card of this rank.\"");
  // The client answers this tap itself, and no request to use a card may reach the server.
  EXPECT_THAT(Sent("/api/users/usecard/"), SizeIs(0));
}

}  // namespace
}  // namespace qm
