/*
 * Works the plant detail screen through its buttons and handlers: levelling, healing, reviving,
 * evolving and the way to the shop when something is lacking. The fixture logs in and opens the
 * menu, Open brings up one plant, and played steps let time run and answers arrive. Many tests end
 * by comparing the cached balances and plants with a fresh load, so what the client booked by
 * itself has to agree with what the server holds. The last test logs in as another player and so
 * does without the fixture.
 */
#include "menu/plant_detail/plant_detail.h"

#include "cards/plant_figure.h"
#include "engine/skeleton/skeleton.h"
#include "menu/plant_detail/heal_popup.h"
#include "menu/plant_detail/plant_care.h"
#include "tests/menu/shell_test.h"
#include "ui/fx_controller.h"

namespace qm {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr char kUseItem[] = "/api/users/useitem";
constexpr char kHeros[] = "/api/heros";
constexpr char kByGems[] = "/api/users/reductRevival";

// Also the base for positions: Open subtracts it from a code to get the place in the list.
constexpr int kArcher = 101;
constexpr int kHurt = 105;
constexpr int kAtTopLevel = 106;
constexpr int kDead = 108;

class PlantDetailTest : public ShellTest {
 protected:
  PlantDetailTest() {
    LogIn();
    OpenMenu();
  }

  void Open(int code) {
    // Relies on the list holding the codes from 101 upwards without a gap: 105 opens place 4. The
    // wait lets the change of screen finish and keeps the next tap from being ignored.
    Menu().ShowPlantDetail(*Database().heros, code - kArcher);
    Play("wait 0.6");
  }
  static PlantDetail& Screen() { return *Menu().GetNode().GetInChildren<PlantDetail>(); }
  static PlantData& Plant(int code) { return *Database().GetPlantData(fmt::format("plant-{}", code)); }

  /// The balances, item counts and plant values in the cache.
  static std::vector<std::string> Books() {
    // Lines of text make a failed comparison print the very entry that differs. The order of items
    // and plants counts too.
    std::vector<std::string> lines{fmt::format("{} gold, {} gems", User().Gold(), User().gem)};
    for (const auto& item : *Database().storageItems) lines.push_back(fmt::format("{} {}", item->quantity, item->type));
    for (const auto& plant : *Database().heros) {
      // The wake time is listed for a dead plant only, so a time left over on a living one makes
      // no difference.
      lines.push_back(fmt::format("{} {}: level {}, exp {}/{}, {}% of {}, attack {} over {}, defence {}, wakes {}",
                                  plant->id, plant->status, plant->level, plant->exp, plant->expTarget,
                                  plant->stats.PercentHp(), plant->stats.maxiumHP, plant->stats.atkDamage,
                                  plant->baseStats.atkDamage, plant->stats.defense,
                                  plant->IsLive() ? "" : plant->revivalTime));
    }
    return lines;
  }
  void ExpectBooksEqualAFreshLoad() {
    // Has to be taken before the load, which renews the cache that Books reads. Taken later, the
    // fresh data would be compared with itself.
    const auto booked = Books();
    LoadStartData();
    EXPECT_EQ(booked, Books());
  }
};

TEST_F(PlantDetailTest, AnswersReachThePlantThatWasAskedForWhileAnotherIsShown) {
  Open(kHurt);
  // Calling both handlers directly puts the next plant on show before any more time is played. The
  // answer for 105 then has to leave the "Level 40(MAX)" of 106 alone.
  Screen().OnClickLevelUp();
  Screen().OnClickNextPlant();
  Play("wait 0.6 \n expect \"Level 40(MAX)\" \n tap #previous \n expect \"Level 35/50\"");

  HealPopup& popup = *Screen().GetNode().GetInChildren<HealPopup>();
  // The same for healing: the screen moves on straight after the request, and the health still has
  // to go to 105.
  popup.OnClickHeal(popup.GetNode().GetInChildren<HealCard>());
  Screen().OnClickPreviousPlant();
  Play("wait 0.6");
  EXPECT_GT(Plant(kHurt).stats.PercentHp(), 40);

  Open(kDead);
  Screen().OnClickRevialByItem();
  Screen().OnClickNextPlant();
  Play("wait 0.6");
  EXPECT_TRUE(Plant(kDead).IsLive());
  ExpectBooksEqualAFreshLoad();
}

TEST_F(PlantDetailTest, ARefusalOrAFailureChangesNothing) {
  const auto before = Books();
  // The refusals carry this record with level 99. Code that booked the data without looking at
  // "success" would change a line of Books.
  const std::string plant = R"({"id": "plant-108", "level": 99})";
  Open(kHurt);
  Answer(kHeros, R"({"success": false, "data": {"heroInfo": )" + plant + "}}");
  // The first potion meets an empty answer and the second a refusal, so both kinds of failure are
  // tried on the same button.
  Play("tap #levelUp \n tap #heal \n fault /api/users/useitem empty \n tap #smallhealth \n wait 0.6");
  Answer(kUseItem, R"({"success": false})");
  Play("tap #smallhealth \n wait 0.6");

  Open(kDead);
  Answer(kUseItem, R"({"success": false})");
  Answer(kByGems, R"({"success": false, "data": )" + plant + "}");
  Play("tap #revive \n tap #byGems \n wait 0.6");
  // Two potions and one revival. The count proves that the requests really went out, so the
  // unchanged books are not owed to ignored taps.
  EXPECT_THAT(Sent(kUseItem), SizeIs(3));
  EXPECT_EQ(Books(), before);
}

TEST_F(PlantDetailTest, HealingStopsAtFullHealthAndClosesTheTray) {
  Open(kHurt);
  // The small potion leaves the plant short of full health, so the tray is still there to show the
  // count of 29. The big one fills it to 100%, and the tray goes within a second.
  Play("tap #heal \n tap #smallhealth \n wait 0.3 \n expect \"x29\" \n tap #bighealth \n wait-gone #tray 1");
  EXPECT_EQ(Plant(kHurt).stats.PercentHp(), 100);
  ExpectBooksEqualAFreshLoad();
}

TEST_F(PlantDetailTest, WhatThePlayerLacksLeadsToTheShop) {
  StoredItem(ItemType::smallhealth)->quantity = 0;
  StoredItem(ItemType::revival)->quantity = 0;
  // At 75 gold for a gem, the rate that ShortfallTest works out below, 120 gold would take 2 gems.
  // With 1 gem left the player cannot make up the difference and is sent to the shop.
  User().SetGold(LevelUpCost(Plant(kHurt)) - 120);
  User().gem = 1;
  // Appended to other steps, hence the line break at its start. It waits for the shop, goes back
  // and lets the change finish.
  const std::string visitShop = "\n wait-for #shopUI 1 \n wait 0.6 \n tap #back \n wait 0.6";

  Open(kHurt);
  Play("tap #levelUp \n wait-for \"enough gold\" 1" + visitShop);
  Play("tap #heal \n tap \"Buy\"" + visitShop);
  Open(kDead);
  Play("tap #revive" + visitShop);
  // All three lacks are noticed on the client, before a request is sent.
  EXPECT_THAT(Sent(kHeros), IsEmpty());
  EXPECT_THAT(Sent(kUseItem), IsEmpty());
  // The countdown goes on after the visit.
  Play("wait-for \"00:59:40\" 20");
}

TEST_F(PlantDetailTest, GemsAndAnAdvertEachHalveTheHour) {
  Open(kDead);
  // Part of a text is enough for a match, so "00:29:5" accepts 00:29:50 to 00:29:59 and the test
  // does not hang on the exact second.
  Play("tap #byGems \n wait-for \"00:29:5\" 2");
  EXPECT_EQ(User().gem, 11'975);
  // Compares addresses: the screen still shows the very record in the cache and not a copy of it.
  EXPECT_EQ(Screen().GetSelectedPlantData().get(), &Plant(kDead));
  ExpectBooksEqualAFreshLoad();

  // Half an hour is left by now, so the second cut uses it up and the plant lives.
  Play("tap #byAdvert \n wait-for #closeAdvert 2 \n wait-for \"Alive\" 10 \n expect-not #revive");
  ExpectBooksEqualAFreshLoad();
}

TEST_F(PlantDetailTest, APlantWhoseWaitRunsOutHereIsRevivedByItsCard) {
  // The skip lets the whole hour pass while the plant is on show.
  Play("tap #leftBar/plants \n tap \"Farmers\" \n tap \"Dandelion\" \n wait 0.6 \n skip 3600");
  // Reaching zero does not revive the plant on this screen, which still says "Dead". It reads
  // "Alive" after the player has gone back to the list and tapped its card again.
  Play(
      "wait-for \"00:00:00\" 2 \n expect \"Dead\" \n tap #back \n wait 0.6 \n tap \"Dandelion\" \n wait-for \"Alive\" "
      "1");
  ExpectBooksEqualAFreshLoad();
}

TEST_F(PlantDetailTest, ADeadPlantIsAGraveThatMovesOnceAndALivingOneLoops) {
  // Looks the figure up anew on each call and returns name and looping as a pair, so one
  // comparison covers both.
  const auto figure = [] {
    const TrackEntry& playing = Screen().GetNode().GetInChildren<PlantFigure>()->GetSkeleton().Current();
    return std::pair(std::string(playing.Name()), playing.Loops());
  };
  Open(kDead);
  EXPECT_EQ(figure(), std::pair(std::string("idle"), false));
  Play("tap #revive \n wait 0.3");
  EXPECT_EQ(figure(), std::pair(std::string("idleR"), true));
}

TEST_F(PlantDetailTest, TheCountdownOfAPlantThatWasBrowsedPastIsDropped) {
  // Starts one plant before the dead one, so the two steps go past it without a pause. A countdown
  // that was still running would show "00:59" within the 1.5 s.
  Open(kDead - 1);
  Screen().OnClickNextPlant();
  Screen().OnClickNextPlant();
  Play("wait 1.5 \n expect-not \"00:59\"");
}

TEST_F(PlantDetailTest, AnEffectEndsWhenItsPlantIsLeft) {
  Open(kDead);
  Play("tap #revive \n wait 0.1");
  const auto effect = Screen().GetNode().GetInChildren<FxController>();
  // An assertion, because the pointer is used again below and the test would prove nothing if no
  // effect had started.
  ASSERT_TRUE(effect && effect->IsActive());
  Menu().BackPreviousState();
  Play("wait 0.3");
  EXPECT_FALSE(effect->GetNode().ActiveSelf());
}

TEST_F(PlantDetailTest, LevelUpAndRevivalShareOneTapGuard) {
  Open(kDead);
  // Both handlers run in the same moment. The first wins, so one level-up goes out and no revival.
  Screen().OnClickLevelUp();
  Screen().OnClickRevialByItem();
  Play("wait 0.6");
  EXPECT_THAT(Sent(kHeros), SizeIs(1));
  EXPECT_THAT(Sent(kUseItem), IsEmpty());
}

TEST_F(PlantDetailTest, TheTopLevelOffersEvolutionWhileStarsAreLeft) {
  struct Case {
    bool isNFT;
    int star;
    const char* steps;
  };
  // A plant that is not an NFT can evolve up to star 3 and loses the button at 4. An NFT still has
  // it at 5, where it leads to a message instead, and loses it at 6.
  for (const auto& [isNFT, star, steps] : {
           Case{false, 3,
                "tap #evolve \n wait-for \"It takes\" 1 \n tap #evolve_plant/panel/close \n wait-gone \"It takes\""},
           Case{false, 4, "expect-not #evolve"},
           Case{true, 5, "tap #evolve \n wait-for \"can only be evolved\" 1 \n tap \"Ok\""},
           Case{true, 6, "expect-not #evolve"},
       }) {
    // Changed in the cache before Open, so the screen is filled from the new values.
    Plant(kAtTopLevel).isNFT = isNFT;
    Plant(kAtTopLevel).star = star;
    Open(kAtTopLevel);
    Play("expect-not #levelUp");
    Play(steps);
  }
}

TEST_F(PlantDetailTest, OnlyAStatAboveItsBaseShowsABonus) {
  PlantData& plant = Plant(kArcher);
  // 120 over a base of 100 reads "120(+20)" and 1.5 over 1.2 reads "1.5(+0.3)". Mana of 77 lies
  // below its base of 80 and gets no bracket at all, not a negative one.
  plant.stats.atkDamage = 120;
  plant.baseStats.atkDamage = 100;
  plant.stats.atkSpeed = 1.5f;
  plant.baseStats.atkSpeed = 1.2f;
  plant.stats.mana = 77;
  plant.baseStats.mana = 80;
  plant.rarity = 9;
  Open(kArcher);
  Play("expect \"120(+20)\" \n expect \"1.5(+0.3)\" \n expect \"77\" \n expect-not \"77(\"");
}

TEST_F(PlantDetailTest, ThePowerWarningLeadsToAPlantOfTheLineupAndBack) {
  // High enough to bring up the power warning before the fight.
  Levels().GetLevelData(4, 5)->powerLevel = 1'000'000;
  Play("tap #story \n tap #level5/stone \n tap #play \n tap #power_warning/upgrade \n wait-for #plantDetail 1");
  // The plant offered for the upgrade has to belong to the player's lineup.
  EXPECT_TRUE(Screen().GetSelectedPlantData()->inStrategicPVE);
  Play("wait 0.6 \n tap #levelUp \n wait 0.6 \n tap #back \n wait-for #levelTab 1");
  ExpectBooksEqualAFreshLoad();
}

using ShortfallTest = ShellTest;

TEST_F(ShortfallTest, GemsMakeUpForTheGoldThatALevelLacks) {
  // This player's gold runs out after some levels, which the loop below uses up one at a time.
  LogIn("new");
  Play("scene Menu \n wait 1.5");
  const auto plant = Database().heros->front();
  Menu().ShowPlantDetail({plant}, 0);
  while (LevelUpCost(*plant) <= User().Gold()) Play("wait 0.6 \n tap #levelUp \n wait 0.1");
  const int level = plant->level;
  // One gem stands for 75 gold, rounded up: 120 gold short gives (120 + 74) / 75 = 2 gems, and 150
  // short also gives 2.
  const int gems = User().gem - (LevelUpCost(*plant) - User().Gold() + 74) / 75;

  Play("wait 0.6 \n tap #levelUp \n tap #confirm \n wait 0.6");
  // Fetches the first plant on each call, because the load may put another record in its place.
  const auto books = [] {
    const PlantData& first = *Database().heros->front();
    return std::tuple(User().Gold(), User().gem, first.level, first.exp, first.expTarget, first.stats.maxiumHP,
                      first.stats.atkDamage, first.stats.defense);
  };
  const auto booked = books();
  // The gold ends at exactly 0. What the rounding paid too much is not handed back: 2 gems for 120
  // gold leave no 30 behind.
  EXPECT_EQ(std::tuple(std::get<0>(booked), std::get<1>(booked), std::get<2>(booked)), std::tuple(0, gems, level + 1));
  LoadStartData();
  EXPECT_EQ(books(), booked);
}

}  // namespace
}  // namespace qm
