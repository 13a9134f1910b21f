/*
 * Pins the small rules behind the slot selectors, the pet cards and the evolution costs, by
 * calling free functions on hand-made records. No fixture or scene is needed, and no state passes
 * from one test to the next. The comparisons sit at their exact limits, where a changed operator
 * would show.
 */
#include <gtest/gtest.h>

#include "progression/cards/storage_cards.h"
#include "progression/evolution/evolve_rules.h"
#include "progression/slots/orb_selector.h"
#include "progression/slots/pet_selector.h"

namespace qm {
namespace {

std::shared_ptr<OrbData> MakeOrb(std::string id, std::string orbId = "") {
  return std::make_shared<OrbData>(OrbData{.id = std::move(id), .orbId = std::move(orbId)});
}

// Reads through Id() rather than the field, so an orb that carries just an orbId is listed by
// that.
std::vector<std::string> Ids(const RecordList<OrbData>& orbs) {
  std::vector<std::string> ids;
  for (const auto& orb : orbs) ids.push_back(orb->Id());
  return ids;
}

TEST(SelectorRules, TheSlotsOwnComesFirstOnlyWhenItHasAnIdentity) {
  const RecordList<OrbData> unused{MakeOrb("orb-5"), MakeOrb("", "orb-6")};
  using Ids_ = std::vector<std::string>;
  EXPECT_EQ(Ids(Selectable(MakeOrb("", "orb-1"), unused)), (Ids_{"orb-1", "orb-5", "orb-6"}));
  // An orb with neither id stands for an empty slot and must not appear as a choice.
  EXPECT_EQ(Ids(Selectable(MakeOrb(""), unused)), (Ids_{"orb-5", "orb-6"}));
  // A bare nullptr gives the compiler no record type to deduce, hence the explicit one.
  EXPECT_EQ(Ids(Selectable<OrbData>(nullptr, {})), Ids_{});

  const auto pet = [](std::string id) { return std::make_shared<PetData>(PetData{.id = std::move(id)}); };
  EXPECT_EQ(Selectable(pet(""), {pet("pet-203")}).size(), 1);
  EXPECT_EQ(Selectable(pet("pet-202"), {pet("pet-203")}).front()->id, "pet-202");
}

TEST(SelectorRules, EvolutionIsOfferedBelowTheTopStarsToWhatIsNotBound) {
  struct Case {
    OrbData orb;
    bool offered;
  };
  // Three stars at rarity 4 pass; four stars, rarity 5 or being bound is each enough to refuse.
  for (const auto& [orb, offered] : std::vector<Case>{{{.star = 3, .rarity = 4}, true},
                                                      {{.star = 4, .rarity = 2}, false},
                                                      {{.star = 1, .rarity = 5}, false},
                                                      {{.star = 1, .rarity = 1, .isNFT = true}, false}}) {
    EXPECT_EQ(CanEvolveInSelector(orb), offered) << orb.star << " stars, rarity " << orb.rarity;
  }
  // Pets have no such rarity limit: rarity 5 still evolves below four stars.
  EXPECT_TRUE(CanEvolveInSelector(PetData{.star = 3, .rarity = 5}));
  EXPECT_FALSE(CanEvolveInSelector(PetData{.star = 4}));
  // A token id alone counts as bound here, whereas the card's name below also needs isNFT to be
  // set.
  EXPECT_FALSE(CanEvolveInSelector(PetData{.nftId = "77", .star = 1}));
}

TEST(SelectorRules, ABoundPetIsNamedByItsToken) {
  EXPECT_EQ(PetCardName(PetData{.nftId = "77", .name = "Wren", .isNFT = true}), "#77");
  EXPECT_EQ(PetCardName(PetData{.nftId = "77", .name = "Wren"}), "Wren");
}

TEST(EvolveRules, GoldEqualToTheCostAndSeedsEqualToTheNeedAreShort) {
  // The cost comes first and the amount held second, and equality fails: 100 against 100 is short.
  // Materials take the held amount first and accept equality.
  EXPECT_FALSE(GoldIsEnough(100, 100));
  EXPECT_TRUE(GoldIsEnough(99, 100));
  EXPECT_FALSE(SeedIsEnough(6, 6));
  EXPECT_TRUE(SeedIsEnough(6, 7));
  EXPECT_TRUE(MaterialIsEnough(5, 5));
  EXPECT_FALSE(MaterialIsEnough(4, 5));

  EXPECT_EQ(GoldText(1500, false), "<color=red> 1,500");
  EXPECT_EQ(MaterialText(3, 5), "<color=red>3</color>/5");
  EXPECT_EQ(MaterialText(5, 5), "<color=#A2FF00>5</color>/5");
  // Seeds are written need first, then held, the reverse of the material text above.
  EXPECT_EQ(SeedText(6, 40), "<color=#A2FF00> 6</color>/40");
}

}  // namespace
}  // namespace qm
