/*
 * Plays the crystal page of the storage and its merge panel: which crystals offer which action,
 * what a merge sends, and what it books locally. Each test opens the page for a profile, selects a
 * cell, and mostly goes on through the panel with a scripted or a normal answer. The cached
 * crystals and the user's gold and gems are the shared state; tests set or snapshot them before
 * the merge. Where a merge succeeds, the local books may also be compared with freshly loaded
 * data.
 */
#include "cards/crystal_card_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "network/subdirectory.h"
#include "progression/storage/merge_crystal_panel_controller.h"
#include "progression/storage/storage_crystals_tab.h"
#include "tests/progression/storage/storage_fixture.h"

namespace qm {
namespace {

using testing::SizeIs;

constexpr std::string_view kMerge = Subdirectory::MergeCrystal.path;

/// The veteran holds 12 green, 6 red and 4 blue crystals, 30 green and 14 yellow shards, and no wallet.
class CrystalsTest : public StorageTest {
 protected:
  static std::string Selected() { return TextOf("crystals", "name"); }
  static bool CombineShown() { return Shown("crystals", "buttons") && Shown("crystals", "action"); }
  // The result is dereferenced unchecked, so ask just for a type and colour that the storage
  // lists; one with a quantity of 0 will do.
  static int Held(std::string_view type, std::string_view color) {
    return Database().GetCrystalInStorage(type, color)->quantity;
  }
  // Gold, gems and every crystal in one map, keyed by colour and type as in "greenshard", so that
  // a single comparison catches a change in any of them.
  static std::map<std::string, int> Holdings() {
    std::map<std::string, int> held{{"gold", User().Gold()}, {"gem", User().gem}};
    for (const auto& crystal : *Database().crystals) held[crystal->color + crystal->type] = crystal->quantity;
    return held;
  }
  void ExpectInStepWithTheServer() {
    // The snapshot has to come before the reloads, which replace the local figures; taken
    // afterwards, it would compare the loaded data with itself.
    const auto booked = Holdings();
    Finish(Database().LoadAllData());
    Finish(Database().GetCrystalDatas());
    EXPECT_EQ(booked, Holdings());
  }
};

TEST_F(CrystalsTest, OnlyShardsCombineWithoutAWalletAndAHolyCrystalIsMintedWithOne) {
  Open("veteran", 2);
  EXPECT_EQ(Selected(), "Green Crystal");
  EXPECT_FALSE(Shown("crystals", "buttons"));
  Play("tap #crystal_cell_03");
  EXPECT_EQ(Selected(), "Green Shard");
  EXPECT_TRUE(CombineShown());
  EXPECT_FALSE(Shown("crystals", "mint"));
  // Back on a crystal: without a wallet the buttons must vanish again, not linger from the shard.
  Play("tap #crystal_cell_00");
  EXPECT_FALSE(Shown("crystals", "buttons"));
}

TEST_F(CrystalsTest, AWalletLetsCrystalsCombineAndShowsMintForHolyOnes) {
  Open("wallet", 2);
  EXPECT_EQ(Selected(), "Green Crystal");
  EXPECT_TRUE(CombineShown());
  // The cell is found by its quantity label, here that of the two green holy crystals.
  Play(R"(tap "x2")");
  EXPECT_EQ(Selected(), "Green Holy Crystal");
  EXPECT_FALSE(Shown("crystals", "action"));
  EXPECT_TRUE(Shown("crystals", "mint"));
  Play(R"(tap "Mint"
          wait-for "Minting"
          tap #mint_guide/close
          wait-gone "Minting")");
}

TEST_F(CrystalsTest, ACrystalCardOutsideTheListTakesNeitherTheSelectionNorTheFrame) {
  Open("veteran", 2);
  Play("tap #crystal_cell_03\n tap #crystals/action\n wait 1");
  // The merge panel shows its product with the same kind of card as the list, so a click on it
  // runs the same handler.
  auto& product = *FindFirst<MergeCrystalPanelController>()->GetNode().GetInChildren<CrystalCardController>();
  product.Initdata(std::make_shared<CrystalData>(CrystalData{.name = "Elsewhere", .type = "holy", .color = "red"}));
  product.OnClickCrystalIcon();
  EXPECT_EQ(Selected(), "Green Shard");
  // The selection frame is a single node that moves between cards; it must stay within the list.
  EXPECT_FALSE(product.GetNode().FindChild("frame"));
  EXPECT_TRUE(Below(Page("crystals"), "frame").IsWithin(Below(Page("crystals"), "list")));
}

TEST_F(CrystalsTest, AMergeBooksWhatTheServerCountsAndTheListSelectsItsFirstAgain) {
  Open("veteran", 2);
  // The batch label must still read "x8" shortly after the tap, while the merge is being shown,
  // even though the shards are already spent.
  Play(R"(tap #crystal_cell_04
          tap #crystals/action
          wait 1
          tap #max
          expect "x8"
          tap #merge
          wait 0.2
          expect "x8")");
  ASSERT_THAT(Posted(kMerge), SizeIs(1));
  // The request names the grade to be made, not the shards that are used up.
  EXPECT_EQ(Posted(kMerge)[0].body, R"({"type":"crystal","color":"red","amount":8})");
  Play("wait 2");
  EXPECT_EQ(Held("shard", "red"), 0);
  // Six red crystals were held and eight merges succeeded: 6 + 8 = 14.
  EXPECT_EQ(Held("crystal", "red"), 14);
  EXPECT_EQ(Selected(), "Green Crystal");
  ExpectInStepWithTheServer();
}

TEST_F(CrystalsTest, AnAnswerOfNoSuccessClosesThePanelAndStillBooksTheCost) {
  Open("veteran", 2);
  Play("tap #crystal_cell_03\n tap #crystals/action\n wait 1");
  const int gold = User().Gold();
  // The answer is the number of merges that succeeded. With 0 the cost of one batch, 100 gold, is
  // still taken.
  AnswerData(std::string(kMerge), "0");
  Play("tap #merge\n wait-gone #merge_panel");
  EXPECT_EQ(User().Gold(), gold - 100);
}

TEST_F(CrystalsTest, AMergeThatFailsSpendsNothingAndKeepsTheBatch) {
  Open("veteran", 2);
  Play("tap #crystal_cell_03\n tap #crystals/action\n wait 1\n tap #plus");
  // Taken after the batch is raised to two, just before the tap, so any booking made ahead of the
  // answer would show.
  const auto before = Holdings();
  Answer(std::string(kMerge), R"({"statusCode":500,"message":"No"})", 500);
  Play("tap #merge\n wait 1.5\n tap #notice/ok\n expect \"x2\"\n expect #merge_panel");
  EXPECT_EQ(Holdings(), before);
}

TEST_F(CrystalsTest, GoldThatJustPaysAsksToConvertNoGemsAndTheConfirmationMerges) {
  Open("veteran", 2);
  Play("tap #crystal_cell_03\n tap #crystals/action\n wait 1");
  // Exactly the price of one batch. Equal gold counts as short, so the conversion dialog opens,
  // but the missing part is 0 and so is its price in gems.
  User().SetGold(100);
  Play("tap #merge\n wait-for #gem_conversion");
  EXPECT_EQ(Below(Below(Below(Menu().OverlayCanvas(), "gem_conversion"), "gemPrice"), "amount").Get<Text>()->GetText(),
            "0");
  // Nothing may be sent until the player confirms.
  EXPECT_THAT(Posted(kMerge), SizeIs(0));
  Play("tap #confirm\n wait 1");
  EXPECT_THAT(Posted(kMerge), SizeIs(1));
  EXPECT_EQ(User().Gold(), 0);
}

TEST_F(CrystalsTest, AGemPricedMergeNeedsTheGemsAndRecordsThem) {
  Open("wallet", 2);
  Play("tap #crystals/action\n wait 1");
  // One gem below the price of 20, so the merge is refused before a request goes out.
  User().gem = 19;
  Play(R"(tap #merge
          wait-for "enough gems")");
  EXPECT_THAT(Posted(kMerge), SizeIs(0));

  User().gem = 600;
  Menu().BackPreviousState();
  Play("wait 4\n tap #merge\n wait 2");
  ASSERT_THAT(Posted(kMerge), SizeIs(1));
  // One batch costs 20 gems: 600 - 20 = 580.
  EXPECT_EQ(User().gem, 580);
  EXPECT_EQ(Held("holy", "green"), 3);
  // The spending and the merge are each logged once; the refused attempt must leave no entry.
  EXPECT_EQ(Logged(R"("gem")"), 1);
  EXPECT_EQ(Logged("mergeCrystal"), 1);
  ExpectInStepWithTheServer();
}

}  // namespace
}  // namespace qm
