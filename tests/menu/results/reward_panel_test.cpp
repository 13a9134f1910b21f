/*
 * Opens the reward panel through the menu, claims, and checks what reaches the cached balances,
 * items, tickets and plants. Nothing is booked while the panel is open; the claim books it all,
 * marks the storage tabs and then calls back. The fixture starts each test in the menu with a new
 * player of 1000 gold, which is where the totals below come from.
 */
#include "ads/ads_types.h"
#include "alerts/announcement_system_manager.h"
#include "cards/reward_item.h"
#include "data/pvp_level_data_controller.h"
#include "data/records/items/rewards.h"
#include "menu/results/reward_panel_controller.h"
#include "menu/shell/mng_menu.h"
#include "network/subdirectory.h"
#include "tests/support/services_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

std::shared_ptr<TypeValueData> Entry(std::string type, float value = 1) {
  auto entry = std::make_shared<TypeValueData>(std::move(type), 0);
  entry->value = value;
  return entry;
}

std::shared_ptr<TypeValueData> NewPlant() {
  // A copy of the first plant under an id of its own, so it counts as a further plant and the
  // original stays as it is.
  auto plant = std::make_shared<PlantData>(*Database().heros->front());
  plant->id = "recruit";
  return std::make_shared<HeroRewardTypeData>(plant, "hero", 1);
}

/// Writes down the announcements for the storage.
struct StorageBadges : Object, IAnnouncementHandle {
  void Show(const AnnouncementData& data) override { shown.push_back(data.items.at(0)); }
  void Hide() override {}

  std::vector<ItemTabAnnounceType> shown;
};

class RewardPanelTest : public ServicesTest {
 protected:
  void SetUp() override { Play("profile new\n wait-scene Menu\n wait 1"); }

  static RewardPanelController& Panel() { return *FindFirst<RewardPanelController>(); }
  static std::shared_ptr<X2RewardAdsData> Offer(AdsTypeEnum type) {
    return std::make_shared<X2RewardAdsData>(X2RewardAdsData{.adsType = type});
  }
};

TEST_F(RewardPanelTest, BooksCurrenciesTicketsAndItemsOnceOnTheClaim) {
  // A copy, not a reference, since the claim changes the user data itself.
  const UserData before = User();
  const int potions = Database().GetStorageItemWithId("smallhealth")->quantity;
  // The reward of 20 energy would make 70, but the balance stops at 60.
  Database().energyData->SetEnergy(50);
  int claims = 0;
  // Gems are cut to whole numbers, so 2.9 adds 2, while gmoxa keeps its fraction. "Gold" with a
  // capital is not a known type: it is neither shown nor booked, and 150 gold is added, not 159.
  Menu().OnShowReward({Entry("gold", 150), Entry("gem", 2.9f), Entry("gmoxa", 1.25f), Entry("energy", 20),
                       Entry("smallhealth", 3), Entry("pvp_rare_ticket", 2), Entry("gachaticket", 4), Entry("Gold", 9)},
                      nullptr, [&] { ++claims; });
  Play("wait 1\n expect \"x150\"\n expect \"x1.25\"\n expect-not \"x9\"\n expect-not #double");
  EXPECT_EQ(User().Gold(), before.Gold());

  Play("tap #claim");
  // The panel is still closing, and a second claim must neither book nor call back again.
  Panel().OnClaim();
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(User().Gold(), before.Gold() + 150);
  EXPECT_EQ(User().gem, before.gem + 2);
  EXPECT_FLOAT_EQ(User().gmoxa, before.gmoxa + 1.25f);
  EXPECT_EQ(Database().energyData->Energy(), 60);
  EXPECT_EQ(Database().GetStorageItemWithId("smallhealth")->quantity, potions + 3);
  EXPECT_EQ(PvpLevels().modeData->tickets.rareTicket, 2);
  EXPECT_EQ(Data().GetLuckyWheelTicket(), 4);
  Play("wait 1\n expect-not #claim\n expect \"1,150\"");
}

TEST_F(RewardPanelTest, FlagsStoredRewardsAndFetchesWhatItCannotWorkOut) {
  using enum ItemTabAnnounceType;
  StorageBadges badges;
  Badges().AddSubcriber(TabAnnouncementType::StorageTab, badges);
  // Emptied so that finding "revival" later proves that the claim put an item in.
  Database().storageItems->clear();
  const size_t plants = Database().heros->size();
  // Those that should carry a record come without one.
  Menu().OnShowReward({Entry("revival"), Entry("chestA"), Entry("orb"), Entry("shard"), Entry("boxA"), Entry("boxC"),
                       Entry("SSPiece4"), Entry("DPiece5"), Entry("hero"), Entry(""), nullptr});
  Play("wait 1.5");
  // Drops the requests made so far, so the count below covers the claim alone.
  NewRequests();
  AnswerData(std::string(Subdirectory::GetStorageFarmItem.path), "[]");
  Play("tap #claim\n wait 0.3");

  // Tabs are marked in the order of the rewards and once each, though two boxes and two pieces
  // were given.
  EXPECT_THAT(badges.shown, ElementsAre(itemStorageItemTab, chestStorageItemTab, orbStorageItemTab,
                                        crystalStorageItemTab, boxStorageItemTab, petStorageItemTab));
  EXPECT_THAT(NewRequests(), SizeIs(4));
  EXPECT_TRUE(Database().GetStorageItemWithId("revival"));
  // A "hero" without a plant record adds none. The empty type and the null entry are passed over.
  EXPECT_THAT(*Database().heros, SizeIs(plants));
}

TEST_F(RewardPanelTest, AVideoDoublesAmountsButNotPlants) {
  Menu().OnShowReward({Entry("gold")}, Offer(AdsTypeEnum::x2gold));
  Play("wait 0.5\n expect-not #double");

  const size_t plants = Database().heros->size();
  // The offer doubles the 150 gold to 300, giving 1300 in all, while the plant is added once.
  Menu().OnShowReward({Entry("gold", 150), NewPlant()}, Offer(AdsTypeEnum::x2checkin));
  AnswerData("/api/ads/finish", "true");
  Play("tap #double\n wait-for \"x300\" 10\n expect-not #double\n tap #claim");
  EXPECT_EQ(User().Gold(), 1300);
  EXPECT_THAT(*Database().heros, SizeIs(plants + 1));

  Play("adverts off");
  // With adverts off the same kind of offer shows no button, and the plain 7 gold is booked.
  Menu().OnShowReward({Entry("gold", 7)}, Offer(AdsTypeEnum::x2checkin));
  Play("wait 0.5\n expect-not #double\n tap #claim");
  EXPECT_EQ(User().Gold(), 1307);
}

TEST_F(RewardPanelTest, AReopenedPanelIsLeftAloneByTheEarlierRevealAndClosing) {
  int secondClaims = 0;
  // The claim's callback opens the panel again from within, before the first one has closed.
  Menu().OnShowReward({Entry("gold", 1), Entry("gold", 2), Entry("gold", 3)}, nullptr,
                      [&] { Menu().OnShowReward({Entry("gem", 77)}, nullptr, [&] { ++secondClaims; }); });
  // Claims at once, while the three rewards are still being revealed. All three are booked: 1000 +
  // 1 + 2 + 3 = 1006.
  Panel().OnClaim();
  Play("wait 1\n expect \"x77\"");
  // A single item means that the earlier reveal added none of its own and the earlier closing did
  // not clear the new one.
  EXPECT_THAT(Panel().GetNode().GetAllInChildren<RewardItem>(), SizeIs(1));
  EXPECT_EQ(User().Gold(), 1006);

  Play("tap #claim\n wait 0.3");
  EXPECT_EQ(secondClaims, 1);
  EXPECT_THAT(Panel().GetNode().GetAllInChildren<RewardItem>(), IsEmpty());
}

}  // namespace
}  // namespace qm
