// Opening chests and orb boxes, and merging crystals into the next grade. Each refuses what the player does not own.

#include <array>

#include "localserver/rewards.h"
#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

constexpr std::array<const char*, 6> kGrades{"D", "C", "B", "A", "S", "SS"};

/// Picks a rarity from 1 to 5 by the chest's percentages.
int RollRarity(Dice& dice, const std::array<int, 5>& rates) {
  int roll = dice.Below(100);
  for (int rarity = 1; rarity <= static_cast<int>(rates.size()); ++rarity) {
    roll -= rates[rarity - 1];
    if (roll < 0) return rarity;
  }
  return 1;
}

/// An orb box of a grade holds an orb of this rarity.
int OrbRarity(const std::string& grade) {
  const auto found = std::ranges::find(kGrades, grade);
  return found == kGrades.end() ? 1 : std::min(5, static_cast<int>(found - kGrades.begin()) + 1);
}

Json OpenChest(PlayerCall& call) {
  const std::string type = "chest" + call.Param("grade");
  const ChestKind* chest = call.tables.FindChest(type);
  Require(chest != nullptr, "There is no such chest.");
  Require(CountOf(call.player.chests, type) > 0, "You have no chest of this kind.");
  --call.player.chests[type];
  const std::string& code = call.dice.Pick("chest", call.tables.plants, ByKey).first;
  return GrantPlant(call, {.code = code, .rarity = RollRarity(call.dice, chest->rates)});
}

Json OpenBox(PlayerCall& call) {
  std::vector<OrbBox>& boxes = call.player.boxes;
  const auto box = std::ranges::find(boxes, call.Param("id"), &OrbBox::id);
  Require(box != boxes.end(), "You have no such orb box.");
  const int rarity = OrbRarity(box->grade);
  boxes.erase(box);
  return GrantOrb(call, {.code = call.dice.Pick("orb-box", call.tables.orbs, ByKey).first, .rarity = rarity});
}

/// The rule of a merge into a grade; refuses one that is no merge.
const CrystalMerge& MergeInto(const PlayerCall& call, const std::string& grade) {
  const auto merge = call.tables.crystalMerges.find(grade);
  Require(merge != call.tables.crystalMerges.end(), "Crystals cannot be combined into this.");
  Require(grade != "holy" || !call.player.walletAddress.empty(), "Link a wallet to make holy crystals.");
  return merge->second;
}

Json MergeCondition(PlayerCall& call) {
  const CrystalMerge& merge = MergeInto(call, call.Param("type"));
  return {{"gold", merge.gold}, {"gem", merge.gem}, {"material", {{"type", merge.from}, {"quantity", merge.material}}}};
}

Json Merge(PlayerCall& call) {
  const auto grade = call.Field<std::string>("type");
  const auto color = call.Field<std::string>("color");
  const int amount = call.Field<int>("amount");
  const CrystalMerge& merge = MergeInto(call, grade);
  Require(std::ranges::count(call.tables.crystalColors, color) > 0, "There is no crystal of this colour.");
  Require(amount > 0 && amount <= 1000, kMalformed);

  int& held = call.player.crystals[CrystalReward(merge.from, color)];
  Require(held >= amount * merge.material, "You do not have enough crystals.");
  held -= amount * merge.material;
  if (merge.gem > 0) {
    call.player.Charge("gem", merge.gem * amount);
  } else {
    call.player.ChargeGoldOrGems(merge.gold * amount);
  }
  Grant(call, {CrystalReward(grade, color), amount});
  return amount;
}

}  // namespace

void AddOpeningRoutes(Router& router) {
  router.Get("/api/users/openChest/{grade}", OpenChest);
  router.Get("/api/users/openBox/{id}", OpenBox);
  router.Get("/api/evolution/crystal/merge/{type}", MergeCondition);
  router.Post("/api/evolution/crystal/merge", Merge);
}

}  // namespace qm::localserver
