/*
 * Plays through equipping and evolving on the plant detail screen, and checks that the cache ends
 * up as the server has it. Each test starts at an open menu, opens a plant by name, and taps
 * through the slots, the selector and the evolve panels by script. Where the outcome must be
 * known, a canned answer stands in for the server's; otherwise the cache is written out as text,
 * loaded afresh and compared. Balances and stars are read from the cache, while slots, cards and
 * buttons are read from the nodes on screen, so a change that reaches only one of the two is
 * noticed.
 */
#include "cards/pet_cards.h"
#include "cards/plant_ui.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/plant_detail/plant_detail.h"
#include "progression/evolution/evolve_orb_panel_controller.h"
#include "progression/evolution/evolve_panel_controller.h"
#include "progression/evolution/evolve_pet_panel_controller.h"
#include "progression/slots/orb_slot.h"
#include "tests/menu/shell_test.h"
#include "tests/progression/storage/storage_fixture.h"

namespace qm {
namespace {

using testing::SizeIs;

constexpr char kAddOrb[] = "/api/heros/addorb";
constexpr char kOrbEvolution[] = "/api/v2/evolution/orb";
constexpr char kPlantEvolution[] = "/api/evolution/hero/plant-106";

class EquipmentTest : public ShellTest {
 protected:
  EquipmentTest() {
    LogIn();
    OpenMenu();
  }

  void Open(std::string_view plantName) { Play(fmt::format("tap #leftBar/plants \n tap \"{}\" \n wait 1", plantName)); }
  // Needs the detail screen to be open, since the result is dereferenced unchecked; Open waits a
  // second for it.
  static PlantDetail& Screen() { return *Menu().GetNode().GetInChildren<PlantDetail>(); }
  static PlantData& Plant(std::string_view id) { return *Database().GetPlantData(id); }
  static OrbData& Orb(std::string_view id) { return *Database().GetOrbWithId(id); }
  // Counts from 0, while the scripts count from 1: Slot(2) is #orbSlot:3.
  static OrbSlot& Slot(int index) {
    return *Screen().GetNode().FindChild("content/orbs/orbSlots")->Child(index).Get<OrbSlot>();
  }
  // Reads the state of the evolve button in the open panel, which must exist. The template keyword
  // before Get is required because the type of the expression depends on Panel.
  template <class Panel>
  static bool CanEvolve() {
    return FindFirst<Panel>()->GetNode().FindChild("panel/content/cost/evolve")->template Get<Button>()->Interactable();
  }

  /// What the cache holds of balances, plants, orbs, pets and crystals.
  static std::vector<std::string> Books(bool withCrystals) {
    std::vector<std::string> lines{fmt::format("{} gold, {} gems", User().Gold(), User().gem)};
    for (const auto& plant : *Database().heros) {
      std::string orbs;
      // An empty slot and an orb without stars are both written as a dash, so the two ways of
      // holding nothing compare as equal.
      for (const auto& orb : plant->orbs) orbs += (orb && orb->star > 0 ? orb->Id() : "-") + " ";
      // The stats are included because an equipped orb or pet can change them, and a booking that
      // moved the item but not the numbers would otherwise pass.
      lines.push_back(
          fmt::format("{}: {} stars, level {}, attack {}, defence {}, health {}, orbs {}, pet {}, raised {}", plant->id,
                      plant->star, plant->level, plant->stats.atkDamage, plant->stats.defense, plant->stats.maxiumHP,
                      orbs, plant->pet ? plant->pet->id : "", plant->skill.hasUpFromPET));
    }
    for (const auto& orb : *Database().orbs)
      lines.push_back(fmt::format("{} {} {}", orb->Id(), orb->status, orb->star));
    for (const auto& pet : *Database().pets) lines.push_back(fmt::format("{} {} {}", pet->id, pet->status, pet->star));
    for (const auto& crystal : withCrystals ? *Database().crystals : RecordList<CrystalData>{}) {
      lines.push_back(fmt::format("{} {} {}", crystal->color, crystal->type, crystal->quantity));
    }
    return lines;
  }
  /// The crystals are not part of the start data, and count only once a panel has loaded them.
  void ExpectBooksEqualAFreshLoad() {
    // Decided before the reload and used for both sides, so that the two texts have the same
    // sections.
    const bool withCrystals = !Database().crystals->empty();
    // The text is a copy, so it keeps the booked state while the reload replaces what it was read
    // from.
    const auto booked = Books(withCrystals);
    LoadStartData();
    if (withCrystals) Finish(Database().GetCrystalDatas());
    EXPECT_EQ(booked, Books(withCrystals));
  }
};

TEST_F(EquipmentTest, EquippingOverAnOccupantBooksBothOrbsAndThePlant) {
  Open("Thistle");
  Play("tap #orbSlot:1 \n wait-for #items/orb_cell_02 \n tap #items/orb_cell_01 \n tap #equip \n wait 0.5");
  EXPECT_EQ(Orb("orb-1").status, "unused");
  EXPECT_EQ(Orb("orb-5").status, "used");
  // Compares the pointers: the plant must hold the very record that the cache lists, not a copy
  // that could drift from it.
  EXPECT_EQ(Plant("plant-101").orbs[0], Database().GetOrbWithId("orb-5"));
  EXPECT_EQ(Slot(0).GetOrbData()->Id(), "orb-5");
  ExpectBooksEqualAFreshLoad();
}

TEST_F(EquipmentTest, AChangeThatIsNotGrantedLeavesTheSlotWithWhatTheServerHasOn) {
  Open("Thistle");
  // The request succeeds but carries no data, which counts as a refusal. The slot has to go on
  // showing orb-1 and not the orb that was picked.
  AnswerData(kAddOrb, "null");
  Play("tap #orbSlot:1 \n wait-for #items/orb_cell_01 \n tap #items/orb_cell_01 \n tap #equip \n wait 0.5");
  EXPECT_EQ(Slot(0).GetOrbData()->Id(), "orb-1");

  Play(
      "fault /api/heros/removeorb 500 \n tap #orbSlot:1 \n wait-for \"Unequip\" \n tap #unequip \n"
      "wait 0.5 \n tap #oneButton/ok");
  // A failed removal raises a notice, and the orb stays on both in the slot's data and in its
  // picture.
  EXPECT_EQ(Slot(0).GetOrbData()->Id(), "orb-1");
  Play("expect #orbSlot:1/filled");
  ExpectBooksEqualAFreshLoad();
}

TEST_F(EquipmentTest, APetGivenAfterAnOrbIsTheOneThatTheScreenShows) {
  Open("Thistle");
  Play("tap #orbSlot:3 \n wait-for \"Ember Orb\" \n tap #equip \n wait 0.5");
  Play("tap #petSlot \n wait-for #items/pet_cell_01 \n tap #items/pet_cell_01 \n tap #equip \n wait 0.5");
  // The orb change comes first, and the pet change after it must still reach the plant that the
  // screen holds. That plant, the pet on display and the status of the pet that was replaced are
  // checked separately.
  EXPECT_EQ(Screen().GetSelectedPlantData()->pet->id, "pet-203");
  EXPECT_EQ(Screen().GetNode().GetInChildren<PetUiController>()->GetPetData()->id, "pet-203");
  EXPECT_EQ(Database().GetPet("pet-202")->status, "unused");
  ExpectBooksEqualAFreshLoad();
}

TEST_F(EquipmentTest, AnOrbEvolvesFromTheStorageWithoutReachingTheEmptySlot) {
  Open("Thistle");
  Play("tap #orbSlot:3 \n wait-for \"Ember Orb\" \n tap #evolve \n wait-for \"6/1\"");
  // A second tap while the first is on its way sends nothing.
  Play("fault /api/v2/evolution/orb hang \n tap #cost/evolve \n wait 0.6 \n tap #cost/evolve \n wait 0.2");
  EXPECT_THAT(Sent(kOrbEvolution), SizeIs(1));
  Play("wait-for #oneButton/ok 10 \n tap #oneButton/ok \n wait-gone \"It takes\"");

  // Read after the timed-out attempt, so the 5,000 below belong to the second attempt alone.
  const int gold = User().Gold();
  AnswerData(kOrbEvolution,
             R"({"orb": {"id": "orb-5", "star": 2, "rarity": 2, "skinId": "attack", "status": "unused"}})");
  Play(
      "tap #orbSlot:3 \n wait-for \"Ember Orb\" \n tap #evolve \n wait-for \"6/1\" \n tap #cost/evolve \n"
      "wait-for \"Carry on\" \n wait 0.5");
  EXPECT_EQ(Orb("orb-5").star, 2);
  EXPECT_EQ(User().Gold(), gold - 5000);
  // The orb was picked by way of an empty slot but only evolved, so the slot must not have taken
  // it.
  EXPECT_FALSE(Slot(2).GetOrbData());
  Play("expect #orbSlot:3/empty");
}

TEST_F(EquipmentTest, WonAndLostEvolutionsAreBookedAsTheServerBooksThem) {
  Open("Thistle");
  // The half second lets the cover appear; without it, waiting for the cover to go could succeed
  // before it was ever shown.
  const std::string evolveOrb =
      "tap #orbSlot:3 \n wait-for \"Ember Orb\" \n tap #evolve \n wait 0.5 \n"
      "wait-gone \"Reading the stars...\" \n tap #cost/evolve \n wait-for \"Carry on\" \n"
      "tap \"Carry on\" \n wait-gone \"Carry on\" \n";
  // No answer is canned here, so the rolls are the server's own. That is why the result is
  // compared with a fresh load and not with fixed numbers.
  Play(evolveOrb + evolveOrb + "tap #orbSelector/panel/close \n wait 0.5");
  ExpectBooksEqualAFreshLoad();
  Play(
      "tap #petSlot \n wait-for #items/pet_cell_02 \n tap #items/pet_cell_02 \n tap #evolve \n wait 0.5 \n"
      "wait-gone \"Reading the stars...\" \n tap #cost/evolve \n wait-for \"Carry on\" \n tap \"Carry on\" \n"
      "wait-gone \"Carry on\"");
  ExpectBooksEqualAFreshLoad();
  Play(
      "tap #back \n wait 0.8 \n tap \"Burdock\" \n wait 1 \n tap #growth/evolve \n wait 0.5 \n"
      "wait-gone \"Reading the stars...\" \n tap #cost/evolve \n wait-for \"Carry on\"");
  ExpectBooksEqualAFreshLoad();
}

TEST_F(EquipmentTest, AnOrbEvolutionWithoutTheOrbFailsAndIsPaidFor) {
  Open("Thistle");
  Play("tap #orbSlot:3 \n wait-for \"Ember Orb\" \n tap #evolve \n wait-for \"6/1\"");
  const int gold = User().Gold();
  // The crystals are in the cache only since the panel loaded them, so this must follow the
  // opening of the panel.
  const int crystals = Database().GetCrystalInStorage("crystal", "red")->quantity;
  // The answer names a plant but no orb, so it counts as a lost roll. The plant in it is not
  // booked either: plant-101 keeps its 5 stars and does not drop to 1.
  AnswerData(kOrbEvolution, R"({"hero": {"id": "plant-101", "star": 1}})");
  Play("tap #cost/evolve \n wait-for \"Carry on\"");
  EXPECT_EQ(Orb("orb-5").star, 1);
  EXPECT_EQ(Plant("plant-101").star, 5);
  EXPECT_EQ(User().Gold(), gold - 5000);
  EXPECT_EQ(Database().GetCrystalInStorage("crystal", "red")->quantity, crystals - 1);
}

TEST_F(EquipmentTest, APlantEvolutionShowsThePreviewAndAFailureStillSpends) {
  Open("Burdock");
  Play("tap #growth/evolve \n wait 0.5 \n wait-gone \"Reading the stars...\"");
  EXPECT_TRUE(CanEvolve<EvolvePanelController>());
  AnswerData(kPlantEvolution, R"({"id": "plant-106", "name": "Stranger", "star": 3, "level": 9})");
  Play("tap #cost/evolve \n wait-for \"Carry on\"");
  const auto& card = *FindFirst<EvolvePanelController>()->GetNode().FindChild("panel/content/result/card");
  // The answer says level 9 and another name, yet the card shows level 1 and the old name, so it
  // is not drawn from the answer. The cache does take the answer, as its name shows.
  EXPECT_EQ(card.Get<PlantUI>()->GetPlantData()->level, 1);
  EXPECT_EQ(card.Get<PlantUI>()->GetPlantData()->name, "Burdock");
  EXPECT_EQ(Plant("plant-106").name, "Stranger");

  // Anew, as the server has it.
  Play("tap \"Carry on\" \n wait-gone \"Carry on\" \n tap #back \n wait 0.8");
  LoadStartData();
  // The list was drawn before the reload, so the card is still found under the name from the
  // canned answer.
  Play("tap \"Stranger\" \n wait 1");
  // A roll lost as the server answers it, and an answer without a plant: both fail, and both are paid for.
  for (const std::string_view lost :
       {R"({"code": 200, "success": false, "msg": "", "data": {}})", R"({"success": true, "data": null})"}) {
    // Read anew in each round, because each lost roll costs another 30,000.
    const int gold = User().Gold();
    Play("tap #growth/evolve \n wait 0.5 \n wait-gone \"Reading the stars...\"");
    // Answer sets the whole reply with its success flag, while AnswerData sets only the data
    // inside it.
    Answer(kPlantEvolution, std::string(lost));
    Play("tap #cost/evolve \n wait-for \"Carry on\" \n tap \"Carry on\" \n wait-gone \"Carry on\"");
    EXPECT_EQ(Plant("plant-106").star, 2);
    EXPECT_EQ(User().Gold(), gold - 30'000) << lost;
  }
}

TEST_F(EquipmentTest, GoldEqualToTheCostOrAConditionWithoutItsPlantLeavesNothingToTap) {
  // Exactly the cost of the plant's evolution. The button asks for more gold than the cost, so
  // 30,000 against 30,000 leaves it off.
  User().SetGold(30'000);
  Open("Burdock");
  Play("tap #growth/evolve \n wait 0.5 \n wait-gone \"Reading the stars...\"");
  EXPECT_FALSE(CanEvolve<EvolvePanelController>());
  Play("tap #panel/close \n wait-gone \"It takes\"");

  // A condition without a plant gives the panel nothing to preview, so the cover is still up after
  // a second and the button stays off.
  AnswerData("/api/evolution/hero/plant-106/condition", R"({"gold": 10, "rate": 50})");
  Play("tap #growth/evolve \n wait 1 \n expect \"Reading the stars...\"");
  EXPECT_FALSE(CanEvolve<EvolvePanelController>());
  Play("tap #panel/close \n wait 0.5 \n wait-gone \"Reading the stars...\"");
}

TEST_F(EquipmentTest, SeedsAsManyAsNeededAreShortAndAPetEvolutionShowsThoseTheServerLeft) {
  Open("Thistle");
  AnswerData("/api/storage/farm/items", R"([{"type": "seed", "quantity": 6}])");
  Play(
      "tap #petSlot \n wait-for #items/pet_cell_02 \n tap #items/pet_cell_02 \n wait-for \"Moth\" \n tap #evolve \n"
      "wait-for \"6/6\" \n wait 0.5 \n wait-gone \"Reading the stars...\"");
  // Six seeds held against six needed count as too few; the button wants more than the cost, as it
  // does for gold.
  EXPECT_FALSE(CanEvolve<EvolvePetPanelController>());
  // On the second opening the seeds are no longer the canned 6 but the server's own 40.
  Play(
      "tap #panel/close \n wait-gone \"It takes\" \n tap #evolve \n wait-for \"6/40\" \n wait 0.5 \n wait-gone "
      "\"Reading the stars...\"");
  EXPECT_TRUE(CanEvolve<EvolvePetPanelController>());
  Play("tap #cost/evolve \n wait-for \"Carry on\" \n wait 0.5");
  // The server took the 6 that the evolution needs.
  EXPECT_EQ(Database().GetFarmItem("seed")->quantity, 34);
  // The path also matches the condition requests: two for the two openings, and one for the
  // evolution itself.
  EXPECT_THAT(Sent("/api/evolution/pet/pet-204"), SizeIs(3));
}

TEST_F(EquipmentTest, APetEvolutionTellsTheNextStarsSkillFromTheNumbersThatStarWillHave) {
  Open("Thistle");
  AnswerData("/api/evolution/pet/pet-204/condition",
             R"({"gold": 10, "rate": 50, "seed": 1, "pet": {"id": "pet-204", "name": "Moth", "star": 3,
                 "skill": {"active": {"skillId": 2101, "pvpstun": 3.5}}}})");
  Play(
      "tap #petSlot \n wait-for #items/pet_cell_02 \n tap #items/pet_cell_02 \n wait-for \"Moth\" \n tap #evolve \n"
      "wait 0.5 \n wait-gone \"Reading the stars...\"");
  const Ref<Node> content = FindFirst<EvolvePetPanelController>()->GetNode().FindChild("panel/content");
  const auto skill = [&](std::string_view side) {
    return content->FindChild(fmt::format("{}/skill/description", side))->Get<Text>()->GetText();
  };
  // The 2 s belong to the star the pet has now. The 3.5 s on the other side are the pvpstun of the
  // pet in the canned condition.
  EXPECT_EQ(skill("now"), "Stuns every opposing plant for 2 s. 2 times a battle.");
  EXPECT_EQ(skill("after"), "Stuns every opposing plant for 3.5 s. 3 times a battle.");
}

TEST_F(EquipmentTest, GoldThatRanShortIsMadeUpInGemsAndOnlyThePlantPanelClosesWithoutThem) {
  const std::string toTheShop = " \n wait-for #shopUI 1 \n wait 0.6";
  const std::string evolvePlant = "tap #growth/evolve \n wait 0.5 \n wait-gone \"Reading the stars...\"";
  // Each request below also counts the condition's, which lies below its path.
  Open("Burdock");
  Play(evolvePlant);
  // The gold is lowered only after the panel has loaded. With so little from the start the button
  // would be off and could not be tapped.
  User().SetGold(100);
  User().gem = 0;
  Play("tap #cost/evolve \n wait-for \"enough gold\" 1" + toTheShop);
  EXPECT_FALSE(FindFirst<EvolvePanelController>());
  // Only the condition was asked for; the evolution was not sent.
  EXPECT_THAT(Sent(kPlantEvolution), SizeIs(1));

  // Short by 100 once the cost is shown: two gems, 100 / 75 rounded up.
  User().SetGold(100'000);
  User().gem = 10;
  Play("tap #back \n wait 0.6 \n" + evolvePlant);
  User().SetGold(29'900);
  Play("tap #cost/evolve \n wait-for #gem_conversion");
  EXPECT_EQ(
      Below(Below(Menu().OverlayCanvas(), "gem_conversion"), "gemPrice").FindChild("amount")->Get<Text>()->GetText(),
      "2");
  // Still just the two conditions: offering the gems sends nothing, and the third request goes out
  // after the confirmation.
  EXPECT_THAT(Sent(kPlantEvolution), SizeIs(2));
  Play("tap #confirm \n wait-for \"Carry on\" \n tap \"Carry on\" \n wait-gone \"Carry on\"");
  EXPECT_THAT(Sent(kPlantEvolution), SizeIs(3));

  // Raised again so that the pet panel opens with its button on, before both balances are taken
  // away.
  User().SetGold(100'000);
  Play(
      "tap #back \n wait 0.8 \n tap \"Thistle\" \n wait 1 \n tap #petSlot \n wait-for #items/pet_cell_02 \n"
      "tap #items/pet_cell_02 \n tap #evolve \n wait-for \"6/40\" \n wait 0.5 \n wait-gone \"Reading the stars...\"");
  User().SetGold(100);
  User().gem = 0;
  Play("tap #cost/evolve \n wait-for \"enough gems\" 1" + toTheShop);
  // The pet panel stays open beneath the shop, whereas the plant panel had closed at the same
  // point.
  EXPECT_TRUE(FindFirst<EvolvePetPanelController>());
  EXPECT_THAT(Sent("/api/evolution/pet/pet-204"), SizeIs(1));
}

TEST_F(EquipmentTest, WhatHasItsStarsIsRefusedBeforeAnyGuard) {
  const auto panel = Menu().ShowPopup(Template("progression/evolution/evolve_pet"))->Get<EvolvePetPanelController>();
  // The panel gets its own copy, so nothing that it does to the pet can reach the record in the
  // cache.
  auto pet = std::make_shared<PetData>(*Database().GetPet("pet-205"));
  panel->InitData(pet, {});
  // The server refuses to name a cost, and the panel stays under its cover.
  Play("wait-for \"This pet has all the stars\" 1 \n tap #oneButton/ok \n wait-gone #oneButton/ok");
  for (int tap = 0; tap < 2; ++tap) {
    // Called directly because the cover lies over the button. The second round gives the same
    // notice, so the first refusal has left nothing locked.
    panel->OnClickEvolve();
    Play("wait-for \"all the stars it can gain here\" 1 \n tap #oneButton/ok \n wait-gone #oneButton/ok");
  }
  // The one request is for the condition; neither call sent an evolution.
  EXPECT_THAT(Sent("/api/evolution/pet/pet-205"), SizeIs(1));
}

}  // namespace
}  // namespace qm
