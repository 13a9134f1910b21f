/*
 * Checks the farm page of the storage from two sides. The rules for grade and frame are called
 * directly with type strings, while the page tests log in a prepared player, open tab 5 and read
 * the panel that describes the selected record. Which button that panel offers depends on the
 * record, so the tests move the selection and look again.
 */
#include "engine/ui/text.h"
#include "progression/storage/storage_farm_tab.h"
#include "tests/progression/storage/storage_fixture.h"

namespace qm {
namespace {

TEST(FarmTabTest, APieceOpensTheHatchingOfItsGradeAndFramesByIt) {
  struct Case {
    std::string_view type, grade;
    int frame;
  };
  // A piece's grade is the text before "Piece", so "SSPiece2" gives "SS". The frame falls back to
  // 1 for a grade it does not know: "X" and the "s" of a seed share it with C and D.
  for (const Case& c : {Case{"SSPiece2", "SS", 5},
                        {"SPiece1", "S", 4},
                        {"APiece3", "A", 3},
                        {"BPiece4", "B", 2},
                        {"CPiece1", "C", 1},
                        {"DPiece2", "D", 1},
                        {"seed", "s", 1},
                        {"XPiece1", "X", 1}}) {
    EXPECT_EQ(StorageFarmTab::EggGrade(c.type), c.grade) << c.type;
    EXPECT_EQ(FarmStorageItemCard::GetSpriteIndex(c.type), c.frame) << c.type;
  }
}

class FarmStorageTest : public StorageTest {};

TEST_F(FarmStorageTest, AnEmptyFarmShowsNoButtonAndNoItem) {
  Open("new", 5);
  EXPECT_EQ(Cells("farm"), 0);
  EXPECT_FALSE(Shown("farm", "buttons"));
  EXPECT_EQ(TextOf("farm", "name"), "");
  EXPECT_EQ(TextOf("farm", "held"), "Quantity: 0");
}

TEST_F(FarmStorageTest, SeedsLeadToCraftingAndPiecesToHatching) {
  Open("veteran", 5);
  EXPECT_EQ(Cells("farm"), 7);
  EXPECT_EQ(TextOf("farm", "name"), "Seed");
  EXPECT_EQ(TextOf("farm", "held"), "Quantity: 40");
  EXPECT_TRUE(Shown("farm", "action"));
  EXPECT_FALSE(Shown("farm", "hatch"));
  // The cards count from 00, so 06 is the last of the seven.
  Play("tap #farm_card_06");
  EXPECT_EQ(TextOf("farm", "name"), "Egg Piece SS3");
  EXPECT_FALSE(Shown("farm", "action"));
  EXPECT_TRUE(Shown("farm", "hatch"));
  Play("tap #farm_card_00\n tap #farm/action\n wait 1");
  EXPECT_TRUE(Menu().GetNode().FindChild("craftingZoom")->IsActive());
}

TEST_F(FarmStorageTest, AnAnswerWithoutItemsKeepsTheCachedOnesAndSelectsTheFirst) {
  Open("veteran", 5);
  Play("tap #farm_card_03");
  Play("fault /api/storage/farm/items empty");
  // Opening the tab again makes the page ask the server anew, now with the fault in place. The
  // selection made on card 03 is lost on the way.
  Menu().OnClickStorage(5);
  Play("wait 1");
  // The cached items stand until the server says otherwise.
  EXPECT_EQ(Cells("farm"), 7);
  EXPECT_EQ(TextOf("farm", "name"), "Seed");
}

}  // namespace
}  // namespace qm
