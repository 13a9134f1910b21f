/*
 * Checks the list of plants: its sorts, its class filters, the market tab, the finders and the
 * refresh button. The tests change records in the cache first, then open the screen or refresh the
 * list, and read the codes off the active cards in the order in which they stand.
 */
#include "cards/plant_cards.h"
#include "menu/plants/ingame_plant_tab_controller.h"
#include "menu/plants/market_plant_tab_controller.h"
#include "tests/menu/shell_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// Among the veteran's plants 105 is hurt and 108 is dead.
class PlantsScreen : public ShellTest {
 protected:
  PlantsScreen() {
    LogIn();
    OpenMenu();
  }

  void Open() { Play("tap #leftBar/plants \n wait 0.6"); }
  static Node& Screen() { return *Menu().GetNode().FindChild("plantsTab"); }
  static IngamePlantTabController& All() { return *Screen().GetInChildren<IngamePlantTabController>(); }
  static PlantData& Plant(int code) { return *Database().GetPlantData(fmt::format("plant-{}", code)); }
  /// The codes of the first cards on show.
  static std::vector<int> Shown(size_t most) {
    // Codes may repeat, since several plants can share one. Inactive cards are passed over and do
    // not count towards the limit.
    std::vector<int> codes;
    for (const auto& card : Screen().GetAllInChildren<PlantUI>()) {
      if (card->IsActive() && codes.size() < most) codes.push_back(std::stoi(card->GetPlantData()->code));
    }
    return codes;
  }
};

TEST_F(PlantsScreen, SortsAreStableAndRarityWorksOnce) {
  Open();
  // The veteran's four plants for fusing, of rarity 2, wear the codes 103, 108, 111 and 105.
  Play("tap #byStars");
  EXPECT_THAT(Shown(5), ElementsAre(112, 108, 105, 106, 103));
  Play("tap #byClass");
  EXPECT_THAT(Shown(5), ElementsAre(108, 108, 109, 107, 103));
  Play("tap #byRarity");
  EXPECT_THAT(Shown(3), ElementsAre(103, 110, 109));
  // After this refresh a second tap on rarity leaves the cards in the order 101, 102, 103, unlike
  // the first.
  All().RefreshData();
  Play("tap #byRarity");
  EXPECT_THAT(Shown(3), ElementsAre(101, 102, 103));
}

TEST_F(PlantsScreen, ASoldPlantIsListedByClassAndOnTheMarket) {
  Plant(102).status = "sell";
  Open();
  EXPECT_THAT(Shown(2), ElementsAre(101, 103));
  Play("tap #Dps \n expect-not #refresh");
  // Asking for more cards than there are makes the comparison cover the whole list. The sold 102
  // shows up here though the full list left it out, and the refresh button belongs to the full
  // list alone.
  EXPECT_THAT(Shown(9), ElementsAre(101, 102, 103, 103));
  Play("tap #All \n expect #refresh");
  All().SetActive(false);
  Screen().GetInChildren<MarketPlantTabController>()->SetActive(true);
  EXPECT_THAT(Shown(9), ElementsAre(102));
}

TEST_F(PlantsScreen, TheFindersGiveTheFirstMatch) {
  // Two values on either side of the limit: 76% does not count as injured, 75% does. 105 is hurt
  // too but stands later in the list.
  Plant(102).stats.SetPercentHp(76);
  Plant(103).stats.SetPercentHp(75);
  Open();
  EXPECT_TRUE(All().GetInjuredPlant()->Shows("plant-103"));
  EXPECT_TRUE(All().GetUnequipOrbPlant()->Shows("plant-102"));
  EXPECT_TRUE(All().GetDeadPlant()->Shows("plant-108"));

  for (const auto& plant : *Database().heros) plant->OnRevival();
  All().RefreshData();
  EXPECT_TRUE(All().GetInjuredPlant()->Shows("plant-101"));
  EXPECT_FALSE(All().GetDeadPlant());
}

TEST_F(PlantsScreen, AChangedPlantStaysChangedThroughASort) {
  Open();
  // A copy under the same id. The database keeps the old record, so the sort has to work on the
  // one that the message brought.
  const auto changed = std::make_shared<PlantData>(Plant(102));
  changed->level = 0;
  Bus().SendMessage(ObserverMessageType::OnChangePlantDataMenu, {changed->id, changed});
  Play("tap #byLevel");
  // Level 0 puts 102 at the front, which the old record would not.
  EXPECT_THAT(Shown(2), ElementsAre(102, 103));
}

TEST_F(PlantsScreen, RefreshRestsFiveSecondsEvenAfterAnUnreadableAnswer) {
  Open();
  const size_t before = Sent("/api/users/heros").size();
  // A mark on the cached plant: "77" stays as long as no answer has been taken over. It survives
  // the garbage and goes with the first good refresh.
  Plant(101).level = 77;
  Play("fault /api/users/heros garbage \n tap #refresh \n wait 0.2 \n expect \"77\" \n tap #refresh");
  EXPECT_THAT(Sent("/api/users/heros"), SizeIs(before + 1));
  Play("skip 5 \n wait 0.1 \n tap #refresh \n wait 0.2 \n expect-not \"77\"");
}

}  // namespace
}  // namespace qm
