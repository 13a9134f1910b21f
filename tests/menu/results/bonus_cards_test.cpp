/*
 * Plays the two panels that sell bonus cards after a fight, the board of cards and the
 * confirmation. One test wins a real level and checks the gold against the server; the others skip
 * the battle and feed in prepared answers to see what is booked, and when.
 */
#include "core/smart_pool.h"
#include "engine/services/services.h"
#include "menu/results/bonus_panels.h"
#include "tests/support/battle_test.h"

namespace qm {
namespace {

using testing::SizeIs;

constexpr char kOpenCard[] = "/api/pve/openCard";
// Costs 200 and brings 500, so a player with 1000 gold ends with 1300.
constexpr char kGoldCard[] = R"({"reward": {"cost": 200, "type": "gold", "value": 500}})";

class BonusCardsTest : public BattleTest {
 protected:
  void ShowWithoutABattle() {
    Launch("profile new");
    LoadStartData();
    Play("scene BonusCards");
  }

  template <class Panel>
  static Panel& Find() {
    return *FindFirst<SmartPool>()->GetNode().Root().GetInChildren<Panel>();
  }
};

TEST_F(BonusCardsTest, AWinnerOpensEveryCardAndEndsWithTheServersGold) {
  const int levelGold = Start(1, 1).levelInfo->goldReward;
  Enter();
  PlayToResult();
  Finish(Database().LoadData());
  // Read after the fresh load, so the gold won in the fight is already in it.
  const int before = User().Gold();

  Play("scene BonusCards");
  Find<BonusRewardController>().InitBonusRewardPanel();
  // The second card costs half the gold of the level and is found by that price on its button.
  Play(fmt::format("tap \"Free\"\n wait 0.1\n expect \"x1\"\n expect-not \"Free\"\n tap \"{}\"\n tap #open\n wait 0.5",
                   levelGold / 2));
  // Only the price has gone: this card brings an item, which marks the item tab, and no gold.
  EXPECT_EQ(User().Gold(), before - levelGold / 2);
  EXPECT_EQ(Platform().preferences.GetInt("itemStorageItemTab"), 1);
  EXPECT_EQ(Logged("bonus_reward"), 1);

  // The server has no fourth card.
  Find<OpenCardPanelController>().InitPanel({}, {});
  Play("tap #confirm\n wait-for \"Every card has been opened.\"");
  // The refused card must not cost anything on the server either.
  Finish(Database().LoadData());
  EXPECT_EQ(User().Gold(), before - levelGold / 2);
}

TEST_F(BonusCardsTest, ACardAsksOnceAndTheLastOfferClosesTheBoard) {
  ShowWithoutABattle();
  Find<BonusRewardController>().InitBonusRewardPanel();
  // An answer without a reward books nothing, and the second tap on the same card sends no second
  // request.
  AnswerData(kOpenCard, "{}");
  Play("tap #card:1/open\n tap #card:1/open");
  EXPECT_THAT(Sent(kOpenCard), SizeIs(1));
  EXPECT_EQ(User().Gold(), 1000);

  AnswerData(kOpenCard, kGoldCard);
  Play("tap #card:2/open\n wait 0.5\n expect \"x500\"\n expect-not #card:3/open");
  EXPECT_EQ(User().Gold(), 1300);
}

TEST_F(BonusCardsTest, TheConfirmationWantsSuccessAndBooksWhenItsCounterArrives) {
  ShowWithoutABattle();
  int opened = 0;
  const auto ask = [&] {
    Find<OpenCardPanelController>().InitPanel({.cost = 200}, [&](const BonusRewardData&) { ++opened; });
  };
  ask();
  // This answer holds a full reward but no "success", so the callback must not run.
  Answer(kOpenCard, fmt::format(R"({{"data": {}}})", kGoldCard));
  Play("tap #confirm\n tap #confirm\n wait 1");
  EXPECT_THAT(Sent(kOpenCard), SizeIs(1));
  EXPECT_EQ(opened, 0);

  ask();
  AnswerData(kOpenCard, kGoldCard);
  Play("tap #confirm\n wait 0.2");
  EXPECT_EQ(opened, 1);
  // The callback has run by now, but the gold is booked later, when the counter arrives.
  EXPECT_EQ(User().Gold(), 1000);
  Play("wait 1\n expect \"1300\"");
  EXPECT_EQ(User().Gold(), 1300);
}

}  // namespace
}  // namespace qm
