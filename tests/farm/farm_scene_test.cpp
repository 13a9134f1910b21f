/*
 * Runs the farm scene and compares the farm's own copy of its data, the player's caches and the
 * requests sent. Farm() is the hub: its farmingData is the copy that planting, rewards and the
 * countdown change, and its farmingSlots hold the beds. Tests that need a failure or an odd answer
 * arrange it just before the call that asks for it. Calls that ask the server are followed by a
 * scripted wait, since the answer comes after the call has returned.
 */
#include "core/ui_controller.h"
#include "data/records/items/rewards.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "farm/farm_reward_panel_controller.h"
#include "farm/farming_manager.h"
#include "farm/slots/farming_slot_controller.h"
#include "farm/slots/fm_states.h"
#include "farm/ui/farming_resource_controller.h"
#include "farm/zombies/farm_enemy_controller.h"
#include "farm/zombies/farm_enemy_factory.h"
#include "tests/support/services_test.h"

namespace qm {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Sets the amount as a float, so that fractions such as 2.7 can be booked.
std::shared_ptr<TypeValueData> Entry(std::string type, float value) {
  auto entry = std::make_shared<TypeValueData>(std::move(type), 0);
  entry->value = value;
  return entry;
}

/// The veteran's farm, with its first copy applied.
class FarmSceneTest : public ServicesTest {
 protected:
  void SetUp() override {
    Launch("profile veteran");
    LoadStartData();
    Play("scene Farming\n wait 2");
  }

  static FarmingSlotController& Slot(int index) { return *Farm().farmingSlots.at(static_cast<size_t>(index)); }
  // farmingData is empty until a load has succeeded, so this may be used only once the scene has
  // its data.
  static FarmingData& Copy() { return *Farm().farmingData; }

  /// Plants the Bog-cotton on a bed through the server.
  void PlantOn(int index) {
    // Planting takes 20 water from the farm's copy, so a test that lowers the water must raise it
    // again before it calls this.
    Slot(index).OnPlanting(Database().GetPlantData("plant-107"));
    Play("wait 1");
    ASSERT_EQ(Slot(index).SlotData()->status, "farming");
  }

  // A missing node gives an empty text, so the comparison in the test fails and no null node is
  // read.
  static std::string Shown(const std::string& node) {
    const auto found = FindFirst<FarmingResourceController>()->GetNode().FindChild(node);
    return found ? found->Get<Text>()->GetText() : "";
  }
};

TEST_F(FarmSceneTest, AGoldShortfallIsPaidWithAllTheGoldAndGemsRoundedUp) {
  const int gems = User().gem;
  // All 30 gold goes first and the missing 70 costs one gem. With no gold left, a shortfall of 151
  // costs three, because a part of a gem is charged as a whole one.
  User().SetGold(30);
  Farm().UseGolds(100);
  Play("wait 1");
  EXPECT_EQ(User().Gold(), 0);
  EXPECT_EQ(User().gem, gems - 1);

  Farm().UseGolds(151);
  Play("wait 1");
  EXPECT_EQ(User().Gold(), 0);
  EXPECT_EQ(User().gem, gems - 1 - 3);
}

TEST_F(FarmSceneTest, RewardsRollIntoTheFarmAndASecondWaitsForTheFirstClaim) {
  const int water = Copy().water;
  const int gold = User().Gold();
  const float tokens = User().gmoxa;
  BookFarmReward(*Entry("water", 15), 2);
  // The amount is multiplied before it is made whole: 2.7 x 2 is 5.4, so the gold grows by 5.
  // Rounding 2.7 first would give 6, and cutting it first would give 4. The tokens below keep
  // their fraction and grow by 5.4.
  BookFarmReward(*Entry("gold", 2.7f), 2);
  BookFarmReward(*Entry("gmoxa", 2.7f), 2);
  BookFarmReward(*Entry("crystal", 3), 1);
  auto recruit = std::make_shared<PlantData>(*Database().GetPlantData("plant-107"));
  // The copy needs an id of its own, or a lookup could not tell it from the plant it was copied
  // from.
  recruit->id = "recruit";
  BookFarmReward(HeroRewardTypeData(recruit, "hero", 1), 1);
  BookFarmReward(*Entry("revival", 2), 1);
  // Read before the wait, so the storage has to change at once and not when an animation ends. The
  // shown water amount is checked only after the wait.
  const int revivals = Database().GetStorageItemWithId("revival")->quantity;
  Play("wait 1");
  EXPECT_EQ(Database().GetPlantData("recruit"), recruit);
  EXPECT_EQ(revivals, 8 + 2);
  EXPECT_EQ(Copy().water, water + 30);
  EXPECT_EQ(User().Gold(), gold + 5);
  EXPECT_FLOAT_EQ(User().gmoxa, tokens + 5.4f);
  EXPECT_EQ(Shown("farmStock/water/amount"), std::to_string(water + 30));

  auto& panel = *FindFirst<FarmRewardPanelController>();
  std::vector<int> claimed;
  // Both rewards are handed over while no claim has been made. The second must stay hidden until
  // the first is claimed, and each callback runs at its own claim, not when the panel is filled.
  panel.InitData({Entry("spinTurn", 1)}, nullptr, [&] { claimed.push_back(1); });
  panel.InitData({Entry("gem", 4)}, nullptr, [&] { claimed.push_back(2); });
  Play("wait 1\n expect \"x1\"\n expect-not \"x4\"");
  panel.OnClaim();
  Play("wait 1\n expect \"x4\"");
  EXPECT_EQ(claimed, std::vector<int>{1});
  panel.OnClaim();
  EXPECT_EQ(claimed, (std::vector<int>{1, 2}));
}

TEST_F(FarmSceneTest, WithoutWaterNothingIsSentAndAFailedTrapComesBack) {
  // Five is less than the 20 that planting takes, so the farm refuses by itself: a notice, no
  // request, and the water untouched.
  Copy().water = 5;
  Slot(0).OnPlanting(Database().GetPlantData("plant-107"));
  Play("wait 1");
  EXPECT_TRUE(Ui().IsNotifying());
  EXPECT_THAT(Sent("/api/farm/planting"), IsEmpty());
  EXPECT_EQ(Copy().water, 5);

  Play("tap \"Ok\"");
  Copy().water = 100;
  PlantOn(0);
  EXPECT_EQ(Copy().water, 80);
  Play("fault /api/farm/setTrap 500");
  Slot(0).SetTrapAsyn();
  Play("wait 1");
  // The refusal has to be undone on both sides: the trap returns to the stock, and the bed no
  // longer counts as trapped.
  EXPECT_EQ(Copy().trap, 2);
  EXPECT_FALSE(Slot(0).SlotData()->trap);
}

TEST_F(FarmSceneTest, AnAnswerWithoutARecordLeavesTheSlotAsItWas) {
  PlantOn(0);
  // The answer is well formed but holds no slot record. The slot must keep its record and not be
  // cleared from a missing one.
  AnswerData("/api/farm/cancel", R"({"rewards": []})");
  Slot(0).OnCancelFarming();
  Play("wait 1");
  EXPECT_EQ(Slot(0).SlotData()->status, "farming");
  Play("expect #slot0/farming");
}

TEST_F(FarmSceneTest, ARecordOfAPlantThatTheCacheLacksLeavesTheBedBare) {
  PlantOn(0);
  for (const char* status : {"farming", "harvest", "attacked"}) {
    // Works on a copy, so that the record the slot now holds does not change before InitData hands
    // over the new one.
    auto record = std::make_shared<FarmingSlotData>(*Slot(0).SlotData());
    record->heroId = "nobody";
    record->status = status;
    Slot(0).InitData(record);
    Play("wait 1");
    // The state still follows the record, even though there is no plant to draw in it.
    EXPECT_EQ(Slot(0).CurrentState()->Name(), status);
  }
  Play("expect-not #slot0/attacked/plant");
}

TEST_F(FarmSceneTest, BackInTheMenuTheCachesAreWhatAFreshLoadBrings) {
  PlantOn(0);
  Slot(2).OnUnlockSlot();
  Play("wait 2\n tap #topBar/home\n wait-scene Menu");
  // Copied by value, because LoadStartData refreshes the cache; a reference would compare the
  // fresh data with itself.
  const UserData shown = User();
  const bool planted = Database().GetPlantData("plant-107")->inFarm;
  const bool inLineup = Database().GetPlantData("plant-107")->inStrategicPVE;

  LoadStartData();
  EXPECT_EQ(User().Gold(), shown.Gold());
  EXPECT_EQ(User().gem, shown.gem);
  EXPECT_FLOAT_EQ(User().gmoxa, shown.gmoxa);
  // The fixed sum guards against both sides agreeing on a wrong number: opening the bed costs 150
  // gems.
  EXPECT_EQ(User().gem, 12000 - 150);
  EXPECT_TRUE(planted);
  EXPECT_EQ(Database().GetPlantData("plant-107")->inFarm, planted);
  EXPECT_FALSE(inLineup);
  EXPECT_EQ(Database().GetPlantData("plant-107")->inStrategicPVE, inLineup);
}

TEST_F(FarmSceneTest, TheLastSpinTurnRefillsAndStopsTheCountdown) {
  // One turn below the full ten, with one second to go. InitData must follow, so that the display
  // takes up the changed copy.
  Copy().spinTurn = 9;
  Copy().remainSpinTurnTime = 1;
  FindFirst<FarmingResourceController>()->InitData(Copy());
  Play("wait 2");
  EXPECT_EQ(Copy().spinTurn, 10);
  // At ten turns the timer is set back to its full length and stays there, because nothing is left
  // to refill.
  EXPECT_EQ(Copy().remainSpinTurnTime, FarmingManager::SPIN_TURN_REMAIN_TIME);
  EXPECT_EQ(Shown("farmStock/spin/amount"), "10/10");
  Play("expect-not #spin/refill");
}

TEST_F(FarmSceneTest, FiveHitsEndAZombieOnceAndItsWindowsEndSendsNothing) {
  PlantOn(1);
  const auto slot = Farm().farmingSlots.at(1);
  Farm().ReleaseEnemyIntoTutorialSlot(slot);
  const auto zombie = FindFirst<FarmEnemyController>();
  ASSERT_TRUE(zombie);
  for (int hit = 1; hit <= 4; ++hit) {
    zombie->TakeDamage(1, {}, {}, {});
    EXPECT_EQ(zombie->Health(), FarmEnemyController::kStartHealth - hit);
  }
  zombie->TakeDamage(1, {}, {}, {});
  // The blow that comes after the fatal one must not report the same zombie again.
  zombie->TakeDamage(1, {}, {}, {});
  Play("wait 1");
  EXPECT_THAT(Sent("/api/farm/killZombie"), SizeIs(1));
  EXPECT_TRUE(Farm().enemyFactory->HasClearAllEnemy());
  // A kill told with no enemy left must not push the count below zero.
  Farm().OnKilledEnemy();
  EXPECT_EQ(Farm().enemyFactory->EnemyNum(), 0);

  Farm().ReleaseEnemyIntoTutorialSlot(slot);
  // The window closes after half a second without a kill. The total of one request still comes
  // from the first zombie, and the bed shows the bite.
  FindFirst<FarmEnemyController>()->SetDestructCorountine(0.5f);
  Play("wait 1.5");
  EXPECT_THAT(Sent("/api/farm/killZombie"), SizeIs(1));
  EXPECT_FALSE(FindFirst<FarmEnemyController>());
  Play("expect #slot1/farming/bittenIcon");
}

TEST_F(FarmSceneTest, ATrapSpringsAtMostOnceForEachRecord) {
  PlantOn(0);
  auto record = std::make_shared<FarmingSlotData>(*Slot(0).SlotData());
  record->trap = true;
  // The window opened five seconds ago and stays open for another hundred, so the trap may spring
  // throughout the test.
  record->zombieAttackStart = FormatDateTime(ServerNow() - std::chrono::seconds(5));
  record->zombieAttackEnd = FormatDateTime(ServerNow() + std::chrono::seconds(100));
  Slot(0).InitData(record);
  Play("wait 0.2");
  Farm().enemyFactory->KilledEnemy();  // The release that the open window made.
  // Asking uses the trap up: the first call says yes and the next says no. Setting the record
  // again, even the same one, arms it anew.
  EXPECT_TRUE(Slot(0).CanActiveTrap());
  EXPECT_FALSE(Slot(0).CanActiveTrap());
  Slot(0).InitData(record);
  EXPECT_TRUE(Slot(0).CanActiveTrap());
}

/// A farm whose first requests fail.
class FarmStartTest : public ServicesTest {};

TEST_F(FarmStartTest, AStartWithoutDataLiftsTheVeilAndTheReloadAsksForTheConfigurationAgain) {
  Launch("profile veteran");
  LoadStartData();
  // The configuration comes first. While it can't be read, the load is not asked for, and both
  // copies stay empty.
  Play("fault /api/farm/config garbage\n scene Farming\n wait 2");
  EXPECT_FALSE(Ui().IsLoading());
  EXPECT_FALSE(Farm().SlotConfigDatas);
  EXPECT_FALSE(Farm().farmingData);
  EXPECT_THAT(Sent("/api/farm/load"), IsEmpty());

  // Long enough for the reload that follows about a minute after the failed start. It begins with
  // the configuration again, hence two such requests.
  Play("wait 61");
  ASSERT_TRUE(Farm().farmingData);
  EXPECT_THAT(Sent("/api/farm/config"), SizeIs(2));
  EXPECT_EQ(Farm().farmingSlots.at(2)->SlotData()->status, "unlock");
  Play("expect \"x2\"\n expect \"150\"");
}

/// A first visit: the tutorial's scene loads while the server is still asked to begin it, and the plant it lends
/// joins the cache when the answer comes.
class FarmTutorialEntryTest : public ServicesTest {
 protected:
  void SetUp() override {
    Launch("profile farmer");
    LoadStartData();
    const auto cached = Database().GetPlantArrayInMenu();
    plants = cached.size();
    firstId = cached.front()->id;
  }

  // Called by each test and not by SetUp, so that a test can change the player or the
  // configuration before the menu opens.
  void OpenMenu() { Play("scene Menu\n wait 2"); }

  size_t plants = 0;
  std::string firstId;
};

TEST_F(FarmTutorialEntryTest, TheSceneDoesNotWaitForTheAnswer) {
  OpenMenu();
  // The answer never arrives here, so the scene can open only if it doesn't wait for it. The cache
  // then still has its old size.
  Play("fault /api/farm/beginFarmTutorial hang\n tap #farm/action\n wait-scene FarmingTutorial 3");
  EXPECT_THAT(Sent("/api/farm/beginFarmTutorial"), SizeIs(1));
  EXPECT_EQ(Database().GetPlantArrayInMenu().size(), plants);
}

TEST_F(FarmTutorialEntryTest, TheLentPlantJoinsTheCacheAtTheFront) {
  OpenMenu();
  Play("tap #farm/action\n wait-scene FarmingTutorial");
  const auto cached = Database().GetPlantArrayInMenu();
  // Must hold before at(1) is read below: the new plant stands first and the old first one has
  // moved to the second place.
  ASSERT_EQ(cached.size(), plants + 1);
  EXPECT_NE(cached.front()->id, firstId);
  EXPECT_EQ(cached.at(1)->id, firstId);
}

// Below its level the farm stays shut, and while the server keeps it in maintenance that is what the player is told.
TEST_F(FarmTutorialEntryTest, MaintenanceIsToldBeforeTheLock) {
  User().nextChapter = 1;
  // One level short of the 37 that chapter 1 asks for, so both reasons to refuse apply at once and
  // their order shows.
  User().nextLevel = 36;
  Config().isFarmMaintenance = true;
  OpenMenu();
  const std::string maintenance = Localize("Farming", "fm_maintenance");
  Play(fmt::format("tap #farm/action\n wait-for \"{}\"", maintenance));
  Config().isFarmMaintenance = false;
  // The first notice has to be gone before the next tap, or it would still be in the way of the
  // second.
  Play(fmt::format("wait-gone \"{}\"\n wait 0.3\n tap #farm/action\n wait-for \"{}\"", maintenance,
                   Localize("Farming", "fm_unlock_condition")));
  EXPECT_THAT(Sent("/api/farm/beginFarmTutorial"), IsEmpty());
  EXPECT_EQ(Scenes::Active(), "Menu");
}

}  // namespace
}  // namespace qm
