// Hatching: one of each of the four pieces of a grade's egg becomes a pet, whose rarity the grade's chances decide.

#include <algorithm>
#include <array>
#include <string>

#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

constexpr int kPiecesPerEgg = 4;

Json Rates(PlayerCall& call) { return call.tables.petRates; }

/// From 1, common, to 5, legendary.
int RollRarity(PlayerCall& call, const PetRate& rate) {
  const std::array<int, 5> chances{rate.common, rate.uncommon, rate.rare, rate.mythic, rate.legend};
  int roll = call.dice.Below(100);
  // Chances that fall short of 100 leave the rest to the rarest that has any.
  int rarest = 1;
  for (int rarity = 1; rarity <= std::ssize(chances); ++rarity) {
    const int chance = chances[rarity - 1];
    if (chance <= 0) continue;
    rarest = rarity;
    roll -= chance;
    if (roll < 0) return rarity;
  }
  return rarest;
}

Json Hatch(PlayerCall& call) {
  const std::string& grade = call.Param("grade");
  const auto rate = std::ranges::find(call.tables.petRates, grade, &PetRate::type);
  Require(rate != call.tables.petRates.end(), "The server does not offer this.");
  Player& player = call.player;
  for (int piece = 1; piece <= kPiecesPerEgg; ++piece) {
    Require(CountOf(player.farmItems, fmt::format("{}Piece{}", grade, piece)) > 0,
            "You need all four pieces of the egg.");
  }
  for (int piece = 1; piece <= kPiecesPerEgg; ++piece) --player.farmItems[fmt::format("{}Piece{}", grade, piece)];
  const int rarity = RollRarity(call, *rate);
  const std::string& code = call.dice.Pick("hatch", call.tables.pets, ByKey).first;
  Equipment& pet =
      player.pets.emplace_back(Equipment{.id = player.NewId("pet"), .code = code, .rarity = rarity, .star = 1});
  return PetView(call, pet);
}

}  // namespace

void AddHatchingRoutes(Router& router) {
  router.Get("/api/crafting/config/pet", Rates);
  router.Get("/api/crafting/pet/{grade}", Hatch);
}

}  // namespace qm::localserver
