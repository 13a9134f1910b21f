// The laboratory's fusions: the table of costs and chances, and the three fusions.

#include "localserver/game/fusion.h"
#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

Json TableView(FusionKind kind) {
  Json rows = Json::array();
  for (const FusionRule& rule : FusionTable(kind)) {
    rows.push_back({{"rarity", rule.rarity}, {"gold", rule.gold}, {"successRate", rule.successRate}});
  }
  return rows;
}

Json FusionData(PlayerCall&) {
  return {
      {"orb", TableView(FusionKind::orb)}, {"hero", TableView(FusionKind::plant)}, {"pet", TableView(FusionKind::pet)}};
}

Json CountsView(const ColourCounts& counts) {
  Json view = Json::object();
  for (const char* colour : {"green", "red", "blue", "yellow"}) {
    const auto count = counts.find(colour);
    view[colour] = count == counts.end() ? 0 : count->second;
  }
  return view;
}

/// The answer names the fused material under `member`, drawn by `view`.
template <class View>
Json Fusion(PlayerCall& call, FusionKind kind, const char* member, View view) {
  const std::array<std::string, 3> ids{call.Field<std::string>("item1Id"), call.Field<std::string>("item2Id"),
                                       call.Field<std::string>("item3Id")};
  const FusionOutcome outcome = Fuse(call.player, kind, ids, call.dice, call.tables.crystalColors);
  return {{"success", outcome.success},
          {"cost", outcome.cost},
          {"gold", call.player.gold},
          {member, view(outcome.keptId)},
          {"shard", CountsView(outcome.shards)},
          {"crystal", CountsView(outcome.crystals)}};
}

Json FusePlants(PlayerCall& call) {
  return Fusion(call, FusionKind::plant, "hero",
                [&](const std::string& id) { return PlantView(call, call.player.GetPlant(id)); });
}

Json FuseOrbs(PlayerCall& call) {
  return Fusion(call, FusionKind::orb, "orb", [&](const std::string& id) {
    return OrbView(call, *std::ranges::find(call.player.orbs, id, &Equipment::id));
  });
}

Json FusePets(PlayerCall& call) {
  return Fusion(call, FusionKind::pet, "pet", [&](const std::string& id) {
    return PetView(call, *std::ranges::find(call.player.pets, id, &Equipment::id));
  });
}

}  // namespace

void AddLabRoutes(Router& router) {
  router.Get("/api/lab/fusion/data", FusionData);
  router.Post("/api/lab/fusion/hero", FusePlants);
  router.Post("/api/lab/fusion/orb", FuseOrbs);
  router.Post("/api/lab/fusion/pet", FusePets);
}

}  // namespace qm::localserver
