/*
 * Drives the storage screen as a whole: switching between its tabs, the item page with its Use
 * button, and the card that describes an item. The tests open a tab as the menu does, or call
 * InitStorage directly to reach indexes that no button offers. They then check which page is
 * active, what the panel of the selected record says and where an action leads. Several tests
 * change the records in the client database first and reopen the page so that it reads them.
 */
#include "progression/storage/storage_ui.h"
#include "core/ui_controller.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/menu_screens.h"
#include "progression/storage/storage_item_tab.h"
#include "tests/progression/storage/storage_fixture.h"

namespace qm {
namespace {

using testing::EndsWith;
using testing::IsEmpty;

StorageUI& Storage() { return *StorageScreenNode().Get<StorageUI>(); }
// A tab counts as shown when its selected mark and its glow are both on. With just one of them on,
// this gives false, so EXPECT_FALSE alone does not prove that both are off.
bool TabShown(std::string_view tab) {
  const Node& tabs = Below(StorageScreenNode(), "tabs");
  return tabs.FindChild(fmt::format("{}/selected", tab))->ActiveSelf() &&
         tabs.FindChild(fmt::format("{}/glow", tab))->ActiveSelf();
}

TEST_F(StorageTest, ATabShowsItsPageLabelAndButtonAloneAndAnIndexOutsideTheTabsChangesNothing) {
  Open("veteran", 1);
  EXPECT_TRUE(Page("items").IsActive());
  EXPECT_TRUE(TabShown("itemsTab"));

  Storage().InitStorage(3);
  Play("wait 0.6");
  EXPECT_TRUE(Page("boxes").IsActive());
  EXPECT_TRUE(TabShown("boxesTab"));
  EXPECT_FALSE(Page("items").ActiveSelf());
  EXPECT_FALSE(TabShown("itemsTab"));

  // The tabs run from 0 to 6, so 7 and -1 lie just past the two ends. The page opened before them
  // has to stay.
  for (const int index : {7, -1}) Storage().InitStorage(index);
  Play("wait 0.6");
  EXPECT_TRUE(Page("boxes").IsActive());
  EXPECT_TRUE(TabShown("boxesTab"));
}

TEST_F(StorageTest, TheLeftBarOpensTheOrbsAndEachTabItsOwnPage) {
  Open("veteran", 0);
  EXPECT_TRUE(Page("orbs").IsActive());
  for (const auto& [tab, page] : {std::pair{"petsTab", "pets"}, {"farmTab", "farm"}, {"boxesTab", "boxes"}}) {
    Play(fmt::format("tap #{}\n wait 0.8", tab));
    EXPECT_TRUE(Page(page).IsActive()) << page;
    EXPECT_FALSE(Page("orbs").IsActive()) << page;
  }
}

TEST_F(StorageTest, TheOrbsAndPetsAreListedAgainOnTheWayBackFromThePlants) {
  LogIn("veteran");
  OpenMenu();
  for (const auto& [tab, page] : {std::pair{0, "orbs"}, {6, "pets"}}) {
    Menu().OnClickStorage(tab);
    Play("wait 0.8");
    // The count is taken before leaving, to be compared after the way back. The assertion below
    // stops an empty page from passing by being equal to itself.
    const int cells = Cells(page);
    ASSERT_GT(cells, 0) << page;
    // The action button leads away from the storage, and #back must return to the same page, not
    // to the first tab.
    Play(fmt::format("tap #{}/action\n wait 0.8\n tap #back\n wait 0.8", page));
    EXPECT_TRUE(Page(page).IsActive()) << page;
    EXPECT_EQ(Cells(page), cells) << page;
  }
}

TEST_F(StorageTest, TheFirstItemIsSelectedAndOnlyItemsWithAUseHaveTheButton) {
  Open("veteran", 1);
  EXPECT_EQ(TextOf("items", "name"), "Small Health Potion");
  EXPECT_EQ(TextOf("items", "held"), "Quantity: 30");
  EXPECT_TRUE(Shown("items", "buttons"));

  // Cards are tapped by the amount written on them, so "x25" picks the mana potions. These tests
  // depend on the amounts in the veteran's profile being distinct.
  Play(R"(tap "x25")");
  EXPECT_EQ(TextOf("items", "name"), "Small Mana Potion");
  EXPECT_FALSE(Shown("items", "buttons"));
  Play(R"(tap "x8")");
  EXPECT_TRUE(Shown("items", "buttons"));
}

TEST_F(StorageTest, UseLeadsToTheHurtPlantTheFallenPlantOrTheMap) {
  Open("veteran", 1);
  Play("tap #items/action");
  Play(R"(wait-for "Neep")");
  // The name on the screen shows where Use has led; this line ties it to the record that the
  // database itself picks as the injured plant.
  EXPECT_THAT(Database().heros->at(Database().GetInjuredPlantIndex())->code, "105");

  Menu().OnClickStorage(1);
  // The item held eight times is the one for a fallen plant, so the same button now leads to a
  // different plant than the health potion did.
  Play("wait 0.8\n tap \"x8\"\n tap #items/action\n wait-for \"Dandelion\"");

  // With no plant hurt, the first one.
  for (const auto& plant : *Database().heros) plant->stats.SetPercentHp(100);
  Menu().OnClickStorage(1);
  Play("wait 0.8\n tap #items/action\n wait-for \"Thistle\"");

  // The double reward is for the battles, so it leads to the map.
  Menu().OnClickStorage(1);
  Play("wait 0.8\n tap \"x3\"\n tap #items/action\n wait 0.6");
  EXPECT_TRUE(Menu().GetNode().FindChild("levelTab")->IsActive());
}

TEST_F(StorageTest, WithNoUsableItemThePageIsEmptyAndHasNoButton) {
  Open("veteran", 1);
  // The records stay in the database with a count of zero. The page has to leave them out itself,
  // which an empty list would not test. InitItemStorage then builds the page from them again.
  for (const auto& item : *Database().storageItems) item->quantity = 0;
  Screen().GetInChildren<StorageItemTab>()->InitItemStorage();
  Play("wait 0.1");
  EXPECT_EQ(Cells("items"), 0);
  EXPECT_FALSE(Shown("items", "buttons"));
  EXPECT_THAT(TextOf("items", "name"), IsEmpty());
  EXPECT_EQ(TextOf("items", "description"), Localize("Menu", "menu_shop_noitem"));
  EXPECT_THAT(TextOf("items", "held"), EndsWith("0"));

  // Nothing is selected, so Use leads nowhere.
  Screen().GetInChildren<StorageItemTab>()->OnClickUse();
  Play("wait 0.6");
  EXPECT_TRUE(Page("items").IsActive());
}

TEST_F(StorageTest, ADescriptionCardShowsItsAmountAndRarityAndHidesItselfWithoutAPicture) {
  Open("veteran", 1);
  const auto card = Template("progression/storage/item_des_card")
                        .Instantiate<StorageItemDesCardController>(Ref(&Menu().OverlayCanvas()));
  const Node& node = card->GetNode();
  // The picture the card has before any data is remembered, because rarity 0 is expected to leave
  // the card looking like that.
  const Picture common = node.Get<Image>()->GetPicture();
  card->InitData("bigmana", 1234.5f, 0);
  // The amount gets a thousands separator and keeps its fraction, 1234.5 becoming "x1,234.5",
  // while a whole 1 is written "x1" without a decimal point.
  EXPECT_EQ(Below(node, "amount").Get<Text>()->GetText(), "x1,234.5");
  EXPECT_EQ(node.Get<Image>()->GetPicture(), common);

  card->InitData("chestSS", 1, 5);
  EXPECT_EQ(node.Get<Image>()->GetPicture(), Picture::Find("ui/card_legendary"));
  EXPECT_EQ(Below(node, "rim").Get<Image>()->GetPicture(), Picture::Find("ui/frame_legendary"));
  EXPECT_TRUE(node.IsActive());

  // No picture belongs to this type, so the card hides. The amount is written all the same, which
  // shows that InitData does not stop at the missing picture.
  card->InitData("nothing", 1, 2);
  EXPECT_FALSE(node.IsActive());
  EXPECT_EQ(Below(node, "amount").Get<Text>()->GetText(), "x1");
}

}  // namespace
}  // namespace qm
