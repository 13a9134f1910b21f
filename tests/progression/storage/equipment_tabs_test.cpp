/*
 * Checks the orb and pet pages of the storage: their order, when evolution is offered, and how
 * bound items and a change of language show up. Plain tests call the static rules of the tabs with
 * hand-made records. The fixture tests open the pages in the menu, at index 0 for orbs and 6 for
 * pets, and some replace the cached lists first. A page is opened again after such a change,
 * because that is what redraws it from the cache.
 */
#include "progression/evolution/evolve_orb_panel_controller.h"
#include "progression/storage/storage_equipment_tabs.h"
#include "tests/progression/storage/storage_fixture.h"

namespace qm {
namespace {

// Unless told otherwise an orb has one star and is unbound, so a test names just what matters to
// it.
std::shared_ptr<OrbData> Orb(std::string id, int rarity, int star = 1, bool isNFT = false) {
  auto orb = std::make_shared<OrbData>();
  orb->id = std::move(id);
  orb->rarity = rarity;
  orb->star = star;
  orb->isNFT = isNFT;
  return orb;
}

TEST(EquipmentTabsTest, OrbsAreOrderedByRarityKeepingTheCacheOrderAmongEquals) {
  const RecordList<OrbData> cache{Orb("a", 3), Orb("b", 1), Orb("c", 3), Orb("d", 2)};
  std::vector<std::string> ids;
  for (const auto& orb : StorageOrbTab::SortedByRarity(cache)) ids.push_back(orb->id);
  // Rarities 3, 1, 3, 2 sort to b, d, a, c; "a" stays ahead of "c" because equals keep their
  // order.
  EXPECT_EQ(ids, (std::vector<std::string>{"b", "d", "a", "c"}));
  // Sorting works on a copy: the cache still starts with "a".
  EXPECT_EQ(cache.front()->id, "a");
}

TEST(EquipmentTabsTest, TheEvolveButtonFollowsRarityStarsAndBinding) {
  EXPECT_FALSE(StorageOrbTab::ShowsEvolve(*Orb("a", 3, 4)));
  // Four stars hide the button at rarity 3 but not at rarity 2, so a visible button does not yet
  // mean that the orb can evolve.
  EXPECT_TRUE(StorageOrbTab::ShowsEvolve(*Orb("a", 2, 4)));
  EXPECT_TRUE(StorageOrbTab::ShowsEvolve(*Orb("a", 3, 3)));
  EXPECT_FALSE(StorageOrbTab::ShowsEvolve(*Orb("a", 1, 1, true)));
  PetData pet{.star = 3};
  EXPECT_TRUE(StoragePetTab::ShowsEvolve(pet));
  pet.star = 4;
  EXPECT_FALSE(StoragePetTab::ShowsEvolve(pet));
  pet.star = 1;
  // The token id alone marks the pet as bound; isNFT is left unset.
  pet.nftId = "77";
  EXPECT_FALSE(StoragePetTab::ShowsEvolve(pet));
}

class EquipmentStorageTest : public StorageTest {};

TEST_F(EquipmentStorageTest, AnOrbWithFourStarsIsRefusedAndAnEmptyCacheShowsNothing) {
  Open("veteran", 0);
  EXPECT_EQ(Cells("orbs"), 9);
  Database().orbs = MakeList<OrbData>();
  // Rarity 2 with four stars is the case where the button shows and the tap has to be refused with
  // a notice.
  Database().orbs->push_back(Orb("orb-9", 2, 4));
  Menu().OnClickStorage(0);
  Play("wait 0.5");
  EXPECT_TRUE(Shown("orbs", "evolve"));
  Play("tap #orbs/evolve\n wait-for #notice/ok\n tap #notice/ok");
  // The refusal must come before the panel is created, not from within it.
  EXPECT_FALSE(FindFirst<EvolveOrbPanelController>());
  Database().orbs = MakeList<OrbData>();
  Menu().OnClickStorage(0);
  Play("wait 0.5");
  EXPECT_EQ(Cells("orbs"), 0);
  // With no orb selected there is nothing to act on, so the whole button row is hidden.
  EXPECT_FALSE(Shown("orbs", "buttons"));
  EXPECT_EQ(TextOf("orbs", "held"), "Quantity: 0");
}

TEST_F(EquipmentStorageTest, WhatIsBoundToTheWalletIsNamedByItsTokenOffersNoEvolutionAndStaysOutOfFusion) {
  Open("wallet", 0);
  EXPECT_EQ(Cells("orbs"), 3);
  // The first orb is bound and the second is not, so the button has to follow the selection.
  EXPECT_FALSE(Shown("orbs", "evolve"));
  Play("tap #orb_cell_01");
  EXPECT_TRUE(Shown("orbs", "evolve"));

  Menu().OnClickStorage(6);
  Play("wait 0.8\n expect \"#77\"");
  EXPECT_FALSE(Shown("pets", "evolve"));
  Play("tap #pet_cell_01");
  EXPECT_TRUE(Shown("pets", "evolve"));

  // Of three orbs and three pets of one rarity, two of each can be fused.
  Play(R"(leave
          tap #leftBar/laboratory
          tap #fusion/enter
          tap #orbsTab
          wait-for #listWell/select:2
          expect-not #listWell/select:3
          tap #petsTab
          wait-for #listWell/select:2
          expect-not #listWell/select:3)");
}

TEST_F(EquipmentStorageTest, AfterAChangeOfLanguageTheCachedOrbsAndPetsAreNamedInIt) {
  // Orbs first, then pets, in cache order, so two results can be compared as whole lists.
  const auto names = [] {
    std::vector<std::string> listed;
    for (const auto& orb : *Database().orbs) listed.push_back(orb->name);
    for (const auto& pet : *Database().pets) listed.push_back(pet->name);
    return listed;
  };
  // Played as a player does, so that the menu's first load is that of the start.
  Play("profile veteran\n wait-scene Menu\n wait 1");
  Menu().OnClickStorage(0);
  Play("wait 0.8");
  // Kept as copies, since the reload after the change of language renames what the cache holds.
  const std::vector<std::string> english = names();
  const std::string shownInEnglish = TextOf("orbs", "name");
  Play(R"(leave
          tap #profile
          tap #language
          tap #spanish
          tap #confirm
          wait-scene Loading
          wait-scene Menu
          wait 1)");
  const std::vector<std::string> cached = names();
  Database().GetOrbsTask();
  Database().GetPetsData();
  Play("wait 0.2");
  // Asking for the lists once more alters no name, so the cache was already in the new language
  // when the menu came up. The next check rules out that it simply stayed English.
  EXPECT_EQ(cached, names());
  EXPECT_NE(cached, english);
  Menu().OnClickStorage(0);
  Play("wait 0.8");
  EXPECT_NE(TextOf("orbs", "name"), shownInEnglish);
}

}  // namespace
}  // namespace qm
