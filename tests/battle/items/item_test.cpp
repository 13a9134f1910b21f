/*
 * Items are used as a player would: a tap on an item offers targets on the plants' boxes, and a
 * tap on a target applies it, lowers the count and reports the use to the server. Most checks
 * concern the ways this can stop between the two taps, by a cancel, a changed plant, a lost
 * network or the battle's end. A use that does not take effect must leave both the count and the
 * list of requests as they were.
 */
#include "battle/hud/plant_box_controller.h"
#include "battle/items/item_boxes.h"
#include "tests/support/battle_test.h"

namespace qm {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr char kUseItem[] = "/api/users/useitem";

/// The veteran brings two large potions of each kind and one revival.
class ItemTest : public BattleTest {
 protected:
  void SetUp() override {
    Play("profile veteran\nadverts off");
    EnterEmptyField("veteran");
    Play("wait 1.5");
  }
  // Boxes count from 0 here but from 1 in the scripts, so `#itemTarget:2` belongs to Plant(1)
  // while all plants are offered. at() throws if there is no such box.
  static PlantController& Plant(size_t box) { return *FindAll<PlantBoxController>().at(box)->GetPlant(); }
  static PlantStats& Stats(size_t box) { return Plant(box).GetPlantData()->stats; }
};

TEST_F(ItemTest, APotionHealsTheTappedPlantAndIsReportedUntilNoneIsLeft) {
  Stats(0).SetPercentHp(20);
  Stats(1).SetPercentHp(20);
  // Both plants are hurt equally, so healing the wrong one, or both, would show. The label reads
  // what is left of what was brought: "1/2" after the first use.
  Play("expect-not #smallhealth\ntap #bighealth\ntap #itemTarget:2\nexpect \"1/2\"\nexpect-not #itemTarget");
  EXPECT_LT(Stats(0).PercentHp(), 100);
  EXPECT_EQ(Stats(1).PercentHp(), 100);
  ASSERT_THAT(Sent(kUseItem), SizeIs(1));
  EXPECT_EQ(Sent(kUseItem)[0].body,
            fmt::format(R"({{"itemType":"bighealth","quantity":1,"heroId":"{}","pvpId":"","pveId":"{}"}})",
                        Plant(1).PlantId(), Levels().startPveData->pveId));
  EXPECT_EQ(Logged("item_used"), 1);

  // At "0/2" another tap on the item must not even open the choice of a target.
  Play("tap #bighealth\ntap #itemTarget:1\nexpect \"0/2\"\ntap #bighealth\nexpect-not #itemTarget");
}

TEST_F(ItemTest, TheChoiceEndsByACancelAnotherItemOrASkill) {
  // With all four plants alive the revival has no one to offer itself to, so tapping it ends the
  // potion's choice without starting its own.
  for (const char* step : {"tap #cancelItem", "tap #revival", "tap 147,578"}) {
    SCOPED_TRACE(step);
    Play("tap #bigmana\nexpect #itemTarget:4");
    Play(step);
    Play("expect-not #itemTarget\nexpect-not #cancelItem\nexpect-not #box/blur");
  }
  EXPECT_THAT(Sent(kUseItem), IsEmpty());
}

TEST_F(ItemTest, ARevivalIsOfferedOnlyToTheDeadAndPotionsOnlyToTheLiving) {
  Kill(Plant(2));
  Play("tap #bighealth\nexpect #itemTarget:3\nexpect-not #itemTarget:4");
  // The potion's choice is still open when the revival is tapped. The three living targets must
  // give way to the single dead one, which is why a second target is ruled out first.
  Play("tap #revival\nexpect-not #itemTarget:2\ntap #itemTarget\nexpect \"0/1\"\nexpect-not #box/blur");
  EXPECT_TRUE(Plant(2).IsLive());
  EXPECT_THAT(Sent(kUseItem), SizeIs(1));
}

TEST_F(ItemTest, ATargetThatDiedOrRoseSinceItWasOfferedCostsNothing) {
  Play("tap #bighealth");
  // The plant dies between the offer and the tap, so the potion must be refused at the moment of
  // use.
  Kill(Plant(0));
  Play("tap #itemTarget:1\ntap #revival");
  // The reverse case: the revival was offered for a dead plant that has risen by the time of the
  // tap. "1/1" shows that the item was kept.
  Plant(0).OnUseRevival();
  Play("tap #itemTarget\nexpect \"1/1\"\nexpect-not \"1/2\"");
  EXPECT_THAT(Sent(kUseItem), IsEmpty());
}

TEST_F(ItemTest, WithoutANetworkTheItemStaysSelected) {
  // Offline, the tap on a target neither spends the potion nor ends the choice, so once the
  // network is back a single tap on the target completes the use.
  Play("tap #bighealth\nnetwork off\ntap #itemTarget\nexpect #cancelItem\nexpect-not \"1/2\"");
  Play("network on\ntap #itemTarget\nexpect \"1/2\"");
}

TEST_F(ItemTest, AfterTheBattleOnlyManaHasAnEffect) {
  // The battle is ended with game time stopped, and items must still answer taps: the health
  // potion is kept, the mana potion is spent and fills the plant.
  Time::SetScale(0);
  Battle().QuitGame();
  Play("tap #bighealth\ntap #itemTarget\nexpect-not \"1/2\"");
  EXPECT_THAT(Sent(kUseItem), IsEmpty());
  Play("tap #bigmana\ntap #itemTarget\nexpect \"1/2\"");
  EXPECT_EQ(Plant(0).GetPlantData()->CurrentMana(), Plant(0).GetPlantData()->MaxMana());
}

TEST_F(ItemTest, ABattleHasAtLeastOneUseAndTheArenaSetUpKnowsNoLimit) {
  const Ref<ItemBoxController> box = FindFirst<HealthItemController>();
  // A quantity of 0 still leaves the item usable in a battle set up this way.
  box->SetupDataIngame(std::make_shared<ItemData>(ItemData{.quantity = 0, .limit = 3}));
  EXPECT_TRUE(box->CanUseItem());
  // The other set-up ignores the limit of 3 and shows the full quantity, "5/5".
  box->SetUpdata(std::make_shared<ItemData>(ItemData{.quantity = 5, .limit = 3}));
  Play("expect \"5/5\"");
}

}  // namespace
}  // namespace qm
