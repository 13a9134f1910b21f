/*
 * Follows chests and orb boxes from the tap on the storage page to the plant or orb that comes
 * out. A test opens tab 4 for chests or 3 for boxes, scripts the server's answer where it matters,
 * and then compares the client database, the requests sent and the texts on the page. The common
 * rule is that nothing is booked as spent until a good answer has arrived, so failed requests and
 * answers without content must leave the chest or box in the list.
 */
#include "alerts/announcement_system_manager.h"
#include "data/records/pictures.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "network/subdirectory.h"
#include "progression/storage/claim_plant_detail_panel_controller.h"
#include "progression/storage/open_chest_panel_controller.h"
#include "progression/storage/storage_chest_tab.h"
#include "progression/storage/storage_orb_box_tab.h"
#include "progression/storage/storage_ui.h"
#include "tests/progression/storage/storage_fixture.h"

namespace qm {
namespace {

using testing::SizeIs;

constexpr std::string_view kOpenChest = Subdirectory::OpenChest.path;
constexpr std::string_view kOpenBox = Subdirectory::OpenBox.path;

/// Writes down the badges of the plants tab.
struct PlantBadges : Object, IAnnouncementHandle {
  // Keeps the first item of an announcement. at() throws when there is none, so an empty
  // announcement shows up as a failure and is not passed over.
  void Show(const AnnouncementData& data) override { shown.push_back(data.items.at(0)); }
  void Hide() override {}

  std::vector<ItemTabAnnounceType> shown;
};

/// The veteran holds two bronze chests, a silver and a golden one, and the orb boxes "box-1" (B) and "box-2" (A).
class OpeningTest : public StorageTest {
 protected:
  // Gives 0 both for a record with no chests left and for a type that has no record, so a test
  // need not care whether the client drops a spent record or keeps it.
  static int Chests(std::string_view type) {
    for (const auto& chest : *Database().chestDatas) {
      if (chest->type == type) return chest->quantity;
    }
    return 0;
  }
  static bool HasBox(std::string_view id) {
    return std::ranges::any_of(*Database().orbBoxDatas, [&](const auto& box) { return box->id == id; });
  }
  static StorageUI& Storage() { return *StorageScreenNode().Get<StorageUI>(); }
  static OpenChestPanelController& ChestPanel() { return *FindFirst<OpenChestPanelController>(); }
};

TEST_F(OpeningTest, WithNothingToOpenBothPagesAreEmptyAndHaveNoButton) {
  Open("new", 4);
  Storage().InitStorage(3);
  Play("wait 1");
  for (const char* page : {"chests", "boxes"}) {
    SCOPED_TRACE(page);
    EXPECT_EQ(Cells(page), 0);
    EXPECT_FALSE(Shown(page, "buttons"));
    EXPECT_EQ(TextOf(page, "name"), "");
    EXPECT_EQ(TextOf(page, "held"), "Quantity: 0");
  }
}

TEST_F(OpeningTest, AChestGivesAPlantThatIsBookedWithItsBadgeOnceTheServerHasAnswered) {
  Open("veteran", 4);
  PlantBadges badges;
  Badges().AddSubcriber(TabAnnouncementType::PlantTab, badges);
  // Counted before the chest is opened, because the new plant is expected in the database while
  // the panel is still waiting for #claim.
  const size_t plants = Database().heros->size();
  // Card 01 is the golden chest, type "chestA", of which the veteran has one. Its grade ends the
  // path of the request.
  Play(R"(tap #chest_card_01
          tap #chests/action
          wait 0.1)");
  EXPECT_THAT(Sent(std::string(kOpenChest) + "A"), SizeIs(1));
  EXPECT_EQ(Below(ChestPanel().GetNode(), "chest").Get<Skeleton>()->SkinName(), "4");
  Play("wait-for #next\n tap #next\n wait-for #claim");
  ASSERT_THAT(*Database().heros, SizeIs(plants + 1));
  EXPECT_EQ(badges.shown.size(), 1);
  // The count has already gone from 1 to 0 before the plant is claimed, so the booking hangs on
  // the answer and not on the last tap.
  EXPECT_EQ(Chests("chestA"), 0);
  Play("tap #claim\n wait-gone #claim\n wait 1");
  // The golden chest has left the list, so the selection falls back to the first card, the two
  // bronze ones.
  EXPECT_EQ(TextOf("chests", "name"), "Bronze Chest");
  EXPECT_EQ(TextOf("chests", "held"), "Quantity: 2");
}

TEST_F(OpeningTest, TheChestPanelClosesOnlyOnceTheServerHasAnsweredAndAFailureEndsIt) {
  Open("veteran", 4);
  // The request is left unanswered. The tap on close comes half a second in, and the button must
  // still be there afterwards: closing is refused while the answer is awaited.
  Play(fmt::format("fault {} hang", kOpenChest));
  Play("tap #chests/action\n wait 0.5\n tap #open_chest_panel/close\n wait 0.5\n expect #open_chest_panel/close");
  // The request times out, which the pipeline tells, and the panel goes.
  Play("wait 8\n expect-not #open_chest_panel/close");
  // The first card was opened, a bronze chest, and the timeout must leave both of them unspent.
  EXPECT_EQ(Chests("chestB"), 2);
}

TEST_F(OpeningTest, WithoutTheNetworkAChestStaysListedAndCounted) {
  Open("veteran", 4);
  const int cells = Cells("chests");
  Play(R"(tap #chest_card_01
          network off
          tap #chests/action
          wait-for #notice/ok
          tap #notice/ok
          tap #open_chest_panel/close
          wait-gone #open_chest_panel/close
          wait 1)");
  // The golden chest was the only one of its kind: booked as spent, it would have left the list.
  EXPECT_EQ(Chests("chestA"), 1);
  EXPECT_EQ(Cells("chests"), cells);
}

TEST_F(OpeningTest, AnAnswerWithoutAPlantIsToldAndLeavesThePanelToBeClosed) {
  Open("veteran", 4);
  const size_t plants = Database().heros->size();
  // The request itself succeeds, but the empty id names no plant. The client has to tell this case
  // by the content of the answer.
  AnswerData(std::string(kOpenChest) + "B", R"({"id":""})");
  Play(R"(tap #chests/action
          wait-for "Something went wrong"
          tap #notice/ok
          tap #open_chest_panel/close
          wait-gone #open_chest_panel/close)");
  EXPECT_THAT(*Database().heros, SizeIs(plants));
}

TEST_F(OpeningTest, AChestWithoutAGradeAsksNothingAndCanBeClosed) {
  Open("veteran", 4);
  int calls = 0;
  // The panel is built directly on the overlay, since the records below have types that the
  // prepared player does not hold.
  const Ref<OpenChestPanelController> panel = Template("progression/storage/open_chest_panel")
                                                  .Instantiate<OpenChestPanelController>(Ref(&Menu().OverlayCanvas()));
  // Neither type has a grade after "chest", so there is no path to ask. InitData runs twice on the
  // same panel, and of the two callbacks handed in just one may have run by the end.
  for (const char* type : {"", "chest"}) {
    panel->InitData(std::make_shared<ChestData>(ChestData{.type = type}), [&] { ++calls; });
  }
  panel->OnClickClose();
  Play("wait 0.5");
  EXPECT_THAT(Sent(kOpenChest), SizeIs(0));
  EXPECT_EQ(calls, 1);
  // The reference turns false once the closed panel is gone, which takes a moment after
  // OnClickClose; hence the wait.
  EXPECT_FALSE(panel);
}

TEST_F(OpeningTest, ThePlantInFullShowsItsRarityInItsColourAndItsManaLast) {
  Open("veteran", 4);
  const auto panel = Template("progression/storage/claim_plant_detail")
                         .Instantiate<ClaimPlantDetailPanelController>(Ref(&Menu().OverlayCanvas()));
  // A copy of the record, so that the changed rarity and mana do not leak into the plant in the
  // database.
  auto plant = std::make_shared<PlantData>(*Database().heros->front());
  plant->rarity = 3;
  plant->baseStats.mana = 77;
  panel->InitPanel(plant);
  const Text& rarity = *Below(panel->GetNode(), "rarity").Get<Text>();
  EXPECT_EQ(rarity.GetText(), "Rare");
  // The colour is stored as fractions of one: 0x8a is 138, and 138 / 255 is about 0.541; 0xd0 is
  // 208, about 0.816. The tolerance absorbs the rounding of the floats.
  EXPECT_NEAR(rarity.GetColor().r, 0x8a / 255.f, 1e-3);
  EXPECT_NEAR(rarity.GetColor().g, 0xd0 / 255.f, 1e-3);
  EXPECT_EQ(Below(Below(panel->GetNode(), "mana"), "value").Get<Text>()->GetText(), "77");

  // Rarity 9 has no name. The text must be cleared, or "Rare" from the first call would remain on
  // the reused panel.
  plant->rarity = 9;
  panel->InitPanel(plant);
  EXPECT_EQ(rarity.GetText(), "");
  // Nothing is checked after this call: the test passes if a missing plant is taken without a
  // crash.
  panel->InitPanel(nullptr);
}

TEST_F(OpeningTest, ABoxOpensOnceForTwoTapsAndItsOrbIsShownAndListed) {
  Open("veteran", 3);
  auto& tab = *Page("boxes").Get<StorageOrbBoxTab>();
  // The handler is called twice with no frame in between, so the second call comes before any
  // answer can have been handled. One request for box-1 is all that may go out.
  tab.OnClickOpenBox();
  tab.OnClickOpenBox();
  Play("wait-for #claim");
  EXPECT_THAT(Sent(std::string(kOpenBox) + "box-1"), SizeIs(1));
  // Counted when the orb is already on show but not yet claimed. The list of orbs grows by one
  // after the claim, unlike the plants, which grow before it.
  const size_t orbs = Database().orbs->size();
  Play("tap #claim\n wait 1");
  EXPECT_THAT(*Database().orbs, SizeIs(orbs + 1));
  EXPECT_FALSE(HasBox("box-1"));
  EXPECT_EQ(TextOf("boxes", "name"), "Orb Box A");
}

TEST_F(OpeningTest, ABoxCardShowsThePictureOfItsImg) {
  Open("veteran", 3);
  for (const auto& card : FindAll<OrbBoxCardController>()) {
    const std::string& img = card->GetBoxData()->img;
    const Picture shown = card->GetNode().FindChild("frame")->FindChild("icon")->Get<Image>()->GetPicture();
    EXPECT_TRUE(shown) << img;
    EXPECT_EQ(shown, OrbBoxIcon(img)) << img;
  }
  // Guards the loop above, which would pass without checking anything if no card were found.
  EXPECT_THAT(FindAll<OrbBoxCardController>(), SizeIs(2));
}

TEST_F(OpeningTest, ABoxWhoseAnswerHasNoOrbIsToldAndTheListIsFetchedAgain) {
  Open("veteran", 3);
  // Both ids are empty, so the answer counts as one without an orb although the request went
  // through.
  AnswerData(std::string(kOpenBox) + "box-1", R"({"id":"","orbId":""})");
  Play(R"(tap #boxes/action
          wait-for "Something went wrong"
          expect-not #claim)");
  Play("tap #notice/ok\n wait 1");
  // The box is still listed after the notice has been closed and the list has had a second to
  // arrive again.
  EXPECT_TRUE(HasBox("box-1"));
}

TEST_F(OpeningTest, WithoutTheNetworkABoxStaysListed) {
  Open("veteran", 3);
  Play("network off\n tap #boxes/action\n wait 1\n tap #notice/ok\n wait 1");
  EXPECT_TRUE(HasBox("box-1"));
  EXPECT_EQ(TextOf("boxes", "name"), "Orb Box B");
}

/// The storage opens orb boxes without their panel, so the panel is photographed from here, into the folder of
/// QUILLMOOR_LOOK, as it shakes and as it stands open.
TEST_F(OpeningTest, DISABLED_LookAtTheOrbBoxPanel) {
  const char* folder = std::getenv("QUILLMOOR_LOOK");
  // The DISABLED_ prefix keeps this out of a normal run. When it is asked for explicitly, it still
  // needs the folder and is skipped without it.
  if (!folder) GTEST_SKIP() << "QUILLMOOR_LOOK names no folder";
  const std::filesystem::path out = folder;
  Open("veteran", 3);
  const auto panel = Template("progression/storage/open_box_panel")
                         .Instantiate<OpenOrbBoxPanelController>(Ref(&Menu().OverlayCanvas()));
  panel->InitData(Database().orbBoxDatas->front());
  // The waits add up: the pictures are taken about 1, 3.1 and 5.1 seconds after InitData. A change
  // to the length of the panel's animation means changing these waits too.
  Play(fmt::format("wait 1\n shot {}", (out / "orb-box-shaking.png").string()));
  Play(fmt::format("wait 2.1\n shot {}", (out / "orb-box-opening.png").string()));
  Play(fmt::format("wait 2\n shot {}\n tap #open_box_panel/close\n wait-gone #open_box_panel/close",
                   (out / "orb-box-open.png").string()));
}

}  // namespace
}  // namespace qm
