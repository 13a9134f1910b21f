// The crafting room: seeds and crystals of the four colours become a chest or an orb box of a grade, at the grade's
// chance. The price is paid whether the craft works or not.

#include <ranges>
#include <string>

#include "localserver/rewards.h"
#include "localserver/routes/routes.h"

namespace qm::localserver {
namespace {

const std::vector<CraftCondition>& ConditionsOf(const PlayerCall& call) {
  const auto kind = call.tables.crafting.find(call.Param("kind"));
  Require(kind != call.tables.crafting.end(), "The server does not offer this.");
  return kind->second;
}

Json Conditions(PlayerCall& call) { return ConditionsOf(call); }

Json Craft(PlayerCall& call) {
  const std::vector<CraftCondition>& conditions = ConditionsOf(call);
  const auto condition = std::ranges::find(conditions, call.Param("grade"), &CraftCondition::type);
  Require(condition != conditions.end(), "The server does not offer this.");
  Player& player = call.player;
  Require(CountOf(player.farmItems, "seed") >= condition->seedCost, "You do not have enough seeds.");
  for (const std::string& color : call.tables.crystalColors) {
    Require(CountOf(player.crystals, CrystalReward("crystal", color)) >= condition->crystal,
            "You do not have enough crystals.");
  }
  player.farmItems["seed"] -= condition->seedCost;
  for (const std::string& color : call.tables.crystalColors) {
    player.crystals[CrystalReward("crystal", color)] -= condition->crystal;
  }
  const bool success = call.dice.Percent("crafting", condition->rate);
  if (success) Grant(call, {call.Param("kind") + condition->type, 1});
  return {{"success", success}};
}

}  // namespace

void AddCraftingRoutes(Router& router) {
  // Before the crafts, whose pattern would take these too.
  router.Get("/api/crafting/config/{kind}", Conditions);
  router.Get("/api/crafting/{kind}/{grade}", Craft);
}

}  // namespace qm::localserver
