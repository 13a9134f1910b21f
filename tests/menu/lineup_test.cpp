/*
 * Checks the lineup editor, in which plants and items are put into slots by tapping cards or
 * dragging. The fixture creates one editor on the menu's canvas, and tests change lineup or stock
 * before Open so that the editor has to sort them out. They then compare three views of the same
 * state: the lineup's lists, what the slots and ticks show, and each plant's membership flag. They
 * also count saves, since adding or removing a plant by card or box is saved, while swaps and item
 * changes are not.
 */
#include "cards/item_card_controller.h"
#include "engine/draw/screen.h"
#include "engine/text/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "menu/lineup/lobby_controller.h"
#include "menu/lineup/lobby_slot_controller.h"
#include "menu/lineup/plant_card_in_lobby.h"
#include "menu/lineup/plant_card_list_controller.h"
#include "tests/menu/shell_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// The veteran's lineup is 101, 104, 110 and 107, with bighealth, bigmana and revival. 108 is dead.
class Lineup : public ShellTest {
 protected:
  Lineup() {
    LogIn();
    OpenMenu();
    editor = Template("menu/lineup/editor").Instantiate<LobbyController>(Menu().CameraCanvas());
  }

  // The callback counts how often the editor reports that it was closed, and the wait lets the
  // opening finish before a test taps.
  void Open(int tab = LobbyController::kPlantsTab) {
    editor->InitLobby(tab, [this] { ++closings; });
    Play("wait 0.7");
  }
  /// What the slots hold, by their index.
  std::vector<std::string> Slots() const {
    // Filled by slot index and not by the order in the node tree, so the result can be compared
    // with the lineup's list directly.
    std::vector<std::string> ids(StrategicData::kPlantSlots);
    for (const auto& slot : editor->GetNode().GetAllInChildren<LobbySlotController>()) {
      ids[slot->SlotIndex()] = slot->GetID();
    }
    return ids;
  }
  // The plant needs a card in the list, as its node is read without a check.
  bool Ticked(int code) const {
    return editor->PlantCardList().GetPlantWithId(Plant(code)->id)->GetNode().FindChild("face/tick")->IsActive();
  }
  std::vector<HttpRequest> Saves() { return Sent("/api/pve/saveStrategic"); }
  static std::vector<std::string>& Heros() { return Levels().strategicData->heros; }
  static std::vector<std::string>& Items() { return Levels().strategicData->items; }
  static std::shared_ptr<PlantData> Plant(int code) { return Database().GetPlantData(fmt::format("plant-{}", code)); }

  Ref<LobbyController> editor;
  int closings = 0;
};

// Nothing of the map, such as its event buttons, shows between its parts.
TEST_F(Lineup, HidesTheScreenUnderIt) {
  Open();
  const Rect screen{Vec2(0), Screen::Size()};
  const auto covers = [&](const Ref<Image>& image) {
    const Rect drawn = ScreenRect(image);
    // A single image has to do it: active, opaque, with a picture, and so large that clipping it
    // to the screen gives the whole screen. Images that cover it only between them do not count.
    return image->GetNode().IsActive() && image->Opacity() == 1 && !image->GetPicture().Id().empty() &&
           drawn.Intersection(screen) == screen;
  };
  EXPECT_TRUE(std::ranges::any_of(editor->GetNode().GetAllInChildren<Image>(), covers));
}

TEST_F(Lineup, OpeningDropsWhatCannotFightWithoutSaving) {
  // 108 is dead and "gone" matches no plant. Their slots are blanked in place, so 110 stays third.
  // The same goes for the used-up bigmana and the unknown item.
  Heros() = {"plant-101", "plant-108", "plant-110", "gone"};
  Items() = {"bighealth", "bigmana", "unheard of"};
  Database().GetStorageItemWithId("bigmana")->quantity = 0;
  Open();
  EXPECT_THAT(Heros(), ElementsAre("plant-101", "", "plant-110", ""));
  EXPECT_EQ(Slots(), Heros());
  EXPECT_THAT(Items(), ElementsAre("bighealth", "", ""));
  Play("tap #done \n wait 0.3");
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(editor->IsActive());
  EXPECT_THAT(Saves(), SizeIs(0));
}

TEST_F(Lineup, APlantThatWasDroppedDeadIsNotTickedOnceRevived) {
  Plant(104)->stats.SetPercentHp(0);
  Open();
  EXPECT_FALSE(Plant(104)->inStrategicPVE);

  // The server has not been told of the drop, so its record is alive and a member.
  Finish(Database().GetHeroAsync());
  Open();
  EXPECT_FALSE(Ticked(104));
  EXPECT_TRUE(Ticked(101));
}

TEST_F(Lineup, CardsAddAndRemoveAndEachChangeIsSaved) {
  Open();
  Play("tap #select:2 \n wait-for \"Your lineup is full\"");
  EXPECT_THAT(Saves(), SizeIs(0));

  // The second tick belongs to 104. Removing it frees slot 2, which 102 then takes, and the two
  // changes make two saves.
  Play("tap #tick:2 \n tap #select:2");
  EXPECT_TRUE(Ticked(102));
  EXPECT_FALSE(Ticked(104));
  EXPECT_THAT(Heros(), ElementsAre("plant-101", "plant-102", "plant-110", "plant-107"));
  EXPECT_EQ(Slots(), Heros());
  EXPECT_TRUE(Plant(102)->inStrategicPVE);
  EXPECT_FALSE(Plant(104)->inStrategicPVE);
  ASSERT_THAT(Saves(), SizeIs(2));
  EXPECT_THAT(Saves().back().body.value_or(""), HasSubstr("plant-102"));
  Play(fmt::format("expect \"BP: {}\"", FormatN0(Levels().strategicData->GetTeamPower(*Database().heros))));
}

TEST_F(Lineup, DraggingSwapsWithoutSavingAndTheBoxRemoves) {
  Heros()[3].clear();
  Open();
  // From 101, 104, 110 and a blank, the first drag gives 104, 101, 110, blank. The second swaps
  // 101 with the blank fourth slot.
  Play("drag #slot1/skeleton #slot2 \n drag #slot2/skeleton #slot4");
  EXPECT_THAT(Heros(), ElementsAre("plant-104", "", "plant-110", "plant-101"));
  EXPECT_EQ(Slots(), Heros());
  Play("expect #slot2/highlight \n expect-not #slot4/highlight \n expect-not #slot2/skeleton");
  EXPECT_THAT(Saves(), SizeIs(0));

  Play("drag #slot4/skeleton #choice \n expect-not #dropBox \n wait 0.4");
  EXPECT_FALSE(Ticked(101));
  EXPECT_THAT(Heros(), ElementsAre("plant-104", "", "plant-110", ""));
  EXPECT_FALSE(Plant(101)->inStrategicPVE);
  EXPECT_THAT(Saves(), SizeIs(1));
  // This is a static member and outlives the editor, so a plant left in it would carry over into
  // later drags.
  EXPECT_FALSE(LobbyController::currMovePlant);
}

TEST_F(Lineup, ATapOnASlotLeavesItsCardInView) {
  Open(2);
  // The editor opens on the items, so the tap on the third slot has to switch to the plants and
  // bring the card of 110 into view.
  Play("expect-not \"Foxglove\" \n tap #slot3/skeleton \n wait 0.6 \n expect \"Foxglove\"");
  EXPECT_TRUE(editor->PlantCardList().GetPlantWithId("plant-110"));
}

TEST_F(Lineup, AClosedEditorIgnoresCardTapsButATutorialNeedsNoSave) {
  Heros()[1].clear();
  Open();
  // The dead 108 is refused and leaves the blank slot to 103. Sent over the bus, the change is
  // ticked and entered but not saved.
  Bus().SendMessage(ObserverMessageType::OnEquipHero, {Plant(108)});
  Bus().SendMessage(ObserverMessageType::OnEquipHero, {Plant(103)});
  EXPECT_TRUE(Ticked(103));
  Play("tap #done \n wait 0.3");
  // The closed editor has to ignore this message, or 103 would lose its slot.
  Bus().SendMessage(ObserverMessageType::OnRemovePlantFromStrategic, {Plant(103)});
  EXPECT_EQ(Heros()[1], "plant-103");
  EXPECT_TRUE(Plant(103)->inStrategicPVE);
  EXPECT_THAT(Saves(), SizeIs(0));
}

TEST_F(Lineup, ItemsTakeTheirLimitAndAreNotSaved) {
  Database().GetStorageItemWithId("medhealth")->quantity = 7;
  // With none of these left and bighealth already in the lineup, medhealth is the health item to
  // suggest; once it is taken too, there is nothing to suggest.
  Database().GetStorageItemWithId("smallhealth")->quantity = 0;
  Open(2);
  EXPECT_EQ(editor->GetEmptySlotIndex(), LobbyController::kNoItemSlot);
  EXPECT_TRUE(editor->ItemCardList().GetUsageHpItem()->IsSameItem("medhealth"));
  Play("tap #medhealth/select \n expect-not #medhealth/tick");

  // Up to three of the seven go along, so the card shows 7 - 3 = 4. Removing the item brings it
  // back to 7.
  Play("tap #bigmana/tick \n tap #medhealth/select \n expect \"x4\" \n expect \"3/3\"");
  EXPECT_THAT(Items(), ElementsAre("bighealth", "medhealth", "revival"));
  EXPECT_FALSE(editor->ItemCardList().GetUsageHpItem());
  Play("tap #medhealth/tick \n expect \"x7\" \n expect-not \"3/3\"");
  EXPECT_THAT(Items(), ElementsAre("bighealth", "", "revival"));
  EXPECT_THAT(Saves(), SizeIs(0));
}

TEST_F(Lineup, AnItemUsedUpBetweenTwoOpeningsFreesItsSlot) {
  Open(2);
  Play("tap #done \n wait 0.3");
  Database().GetStorageItemWithId("revival")->quantity = 0;
  // The same editor opens again, so the tick from the first time has to go and the third slot has
  // to be free for smallmana.
  Open(2);
  Play("expect-not #revivalItem/tick \n tap #smallmana/select");
  EXPECT_THAT(Items(), ElementsAre("bighealth", "bigmana", "smallmana"));
}

}  // namespace
}  // namespace qm
