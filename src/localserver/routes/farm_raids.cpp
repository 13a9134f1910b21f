// The farm's wheel and the raids that it wins on the neighbours' farms. A spin takes a turn and pays at once; a steal
// or an attack outcome entitles the player to one raid action on one of the three neighbours that it offers.

#include <array>

#include "localserver/game/neighbours.h"
#include "localserver/rewards.h"
#include "localserver/routes/routes.h"

namespace qm::localserver {
namespace {

constexpr int kReels = 3;
constexpr int kOffered = 3;
/// The item board shows three; more would be lost from sight.
constexpr int kMostShields = 3;
constexpr int kGoldPerToken = 50;

struct Outcome {
  std::string_view type;
  int weight;
  /// The amount is `least` plus `step` times a roll below `steps`.
  int least, step, steps;
};

constexpr std::array<Outcome, 8> kOutcomes{{
    {"water", 30, 10, 5, 5},
    {"spinTurn", 12, 1, 1, 2},
    {"shield", 8, 1, 0, 1},
    {"trap", 10, 1, 0, 1},
    {"gold", 16, 500, 250, 7},
    {"gem", 4, 5, 5, 2},
    {"steal", 12, 1, 0, 1},
    {"attack", 8, 1, 0, 1},
}};

/// The items that a reel shows; gold and gems have none.
constexpr std::array<std::string_view, 6> kReelItems{"spinTurn", "shield", "trap", "water", "steal", "attack"};

bool IsRaid(std::string_view type) { return type == "steal" || type == "attack"; }

std::string AmountText(int amount) { return std::to_string(amount); }

/// One of the amounts `least` plus `step` times a number below `steps`, as a roll of the kind picks it.
int RollAmount(PlayerCall& call, std::string_view kind, int least, int step, int steps) {
  std::vector<int> amounts;
  for (int i = 0; i < steps; ++i) amounts.push_back(least + step * i);
  return call.dice.Pick(kind, amounts, AmountText);
}

const Outcome& Draw(PlayerCall& call) {
  if (const auto fixed = call.dice.Fixed("farm-wheel"))
    return Dice::Named("farm-wheel", kOutcomes, &Outcome::type, *fixed);
  std::vector<std::string>& plan = call.player.neighbourhood.spinPlan;
  std::string_view planned;
  if (!plan.empty()) planned = plan.front();
  const auto found = std::ranges::find(kOutcomes, planned, &Outcome::type);
  if (found != kOutcomes.end()) {
    plan.erase(plan.begin());
    return *found;
  }
  int total = 0;
  for (const Outcome& outcome : kOutcomes) total += outcome.weight;
  int roll = call.dice.Below(total);
  for (const Outcome& outcome : kOutcomes) {
    if ((roll -= outcome.weight) < 0) return outcome;
  }
  return kOutcomes.back();
}

/// Three of a kind for an item that a reel shows; a mixed row, never three alike, for gold and gems.
Json ReelsFor(PlayerCall& call, std::string_view type) {
  Json slots = Json::array();
  if (std::ranges::find(kReelItems, type) != kReelItems.end()) {
    for (int i = 0; i < kReels; ++i) slots.push_back(type);
    return slots;
  }
  const int first = call.dice.Below(std::ssize(kReelItems));
  const int second = (first + 1 + call.dice.Below(std::ssize(kReelItems) - 1)) % std::ssize(kReelItems);
  for (const int item : {first, second, call.dice.Below(std::ssize(kReelItems))}) {
    slots.push_back(kReelItems[static_cast<size_t>(item)]);
  }
  return slots;
}

void Pay(PlayerCall& call, Farm& farm, std::string_view type, int amount) {
  if (type == "water") {
    farm.water += amount;
  } else if (type == "spinTurn") {
    farm.spinTurns += amount;
  } else if (type == "shield") {
    farm.shield += amount;
  } else if (type == "trap") {
    farm.trap += amount;
  } else if (!IsRaid(type)) {
    Grant(call, {std::string(type), amount});
  }
}

Json UserView(const Neighbour& neighbour) {
  return {{"userId", neighbour.id}, {"avatar", neighbour.avatar}, {"name", neighbour.name}};
}

/// Three neighbours, in the dice's order, a raid's fixed one first; a raid outcome may be made on any of them.
Json Offer(PlayerCall& call, std::string_view type) {
  Neighbourhood& neighbourhood = call.player.neighbourhood;
  std::vector<const Neighbour*> offered;
  for (const Neighbour& neighbour : neighbourhood.neighbours) offered.push_back(&neighbour);
  for (int i = std::ssize(offered) - 1; i > 0; --i)
    std::swap(offered[static_cast<size_t>(i)], offered[call.dice.Below(i + 1)]);
  if (const auto first = IsRaid(type) ? call.dice.Fixed("neighbour") : std::nullopt) {
    const Neighbour* named = Dice::Named("neighbour", offered, &Neighbour::name, *first);
    std::iter_swap(offered.begin(), std::ranges::find(offered, named));
  }
  if (std::ssize(offered) > kOffered) offered.resize(kOffered);

  neighbourhood.raid = {};
  if (IsRaid(type)) neighbourhood.raid.kind = type;
  Json users = Json::array();
  for (const Neighbour* neighbour : offered) {
    users.push_back(UserView(*neighbour));
    if (IsRaid(type)) neighbourhood.raid.targets.push_back(neighbour->id);
  }
  return users;
}

Json Spin(PlayerCall& call) {
  Farm& farm = FarmOf(call);
  SettleNeighbours(call);
  Require(farm.spinTurns > 0, "You have no spin turns left.");
  --farm.spinTurns;

  const Outcome* outcome = &Draw(call);
  if (outcome->type == "shield" && farm.shield >= kMostShields)
    outcome = &*std::ranges::find(kOutcomes, "gold", &Outcome::type);
  const int amount = RollAmount(call, "farm-amount", outcome->least, outcome->step, outcome->steps);
  Pay(call, farm, outcome->type, amount);
  return {{"result", {{"slots", ReelsFor(call, outcome->type)}, {"success", true}}},
          {"reward", {{"type", outcome->type}, {"amount", amount}}},
          {"meta_data", {{"users", Offer(call, outcome->type)}}}};
}

// Raids
// ----------------------------------------------------------------------------------------------------------------

struct RaidTarget {
  Neighbour& neighbour;
  NeighbourBed& bed;
  /// The player's first raid of its kind, which is guided: it finds a ripe plant and no shield.
  bool guided;
};

/// The raid that the last spin won, spent by this call.
RaidTarget TakeRaid(PlayerCall& call, std::string_view kind, const char* userKey) {
  Neighbourhood& neighbourhood = call.player.neighbourhood;
  const auto userId = call.Field<std::string>(userKey);
  const int index = call.Field<int>("slotIndex");
  Require(neighbourhood.raid.Allows(kind, userId), "This raid is not yours to make.");
  Require(index >= 0 && index < kNeighbourBeds, "There is no such slot.");
  Neighbour* neighbour = neighbourhood.Find(userId);
  Require(neighbour != nullptr, "This raid is not yours to make.");
  neighbourhood.raid = {};

  NeighbourBed& bed = neighbour->beds.at(static_cast<size_t>(index));
  const bool guided = call.body.value("isTutorial", false) && neighbourhood.guided.insert(std::string(kind)).second;
  if (guided && !bed.IsGrowing()) bed = {.status = "harvest", .skin = "107_1"};
  return {*neighbour, bed, guided};
}

Json BedsOf(const Neighbour& neighbour) {
  Json slots = Json::array();
  for (size_t i = 0; i < neighbour.beds.size(); ++i) {
    slots.push_back({{"index", i}, {"status", neighbour.beds[i].status}, {"heroSkin", neighbour.beds[i].skin}});
  }
  return slots;
}

Json Plunder(PlayerCall& call, int tokens) {
  const Json rewards =
      Json::array({{{"type", "gmoxa"}, {"amount", tokens}}, {{"type", "gold"}, {"amount", tokens * kGoldPerToken}}});
  for (const Json& reward : rewards) Grant(call, reward.get<Reward>());
  return rewards;
}

void Log(PlayerCall& call, std::string_view kind, const Neighbour& neighbour, int first = 0, int second = 0) {
  FarmOf(call).Log(call.now, Say(call.tables.config.farmMarket.log, kind, neighbour.name, first, second));
}

/// A ripe plant gives twice what a growing one does; a bed that has been picked twice gives nothing more. The answer
/// shows the farm as the thief found it.
Json Steal(PlayerCall& call) {
  const RaidTarget target = TakeRaid(call, "steal", "stolenUserId");
  const Json found = BedsOf(target.neighbour);
  Json rewards = Json::array();
  if (target.bed.IsGrowing() && target.bed.stolen < kMostThefts) {
    ++target.bed.stolen;
    const int ripe = target.bed.status == "harvest" ? 2 : 1;
    const int tokens = RollAmount(call, "raid-tokens", 2 * ripe, ripe, 3);
    rewards = Plunder(call, tokens);
    Log(call, "stole", target.neighbour, tokens, tokens * kGoldPerToken);
  }
  return {{"rewards", rewards}, {"slots", found}};
}

/// A shield takes the attack whatever the bed holds; else a growing plant is spoilt and pays. The answer shows the
/// farm as the attack found it, which the client then spoils on the board.
Json Attack(PlayerCall& call) {
  const RaidTarget target = TakeRaid(call, "attack", "userId");
  Neighbour& neighbour = target.neighbour;
  const Json found = BedsOf(neighbour);
  const bool hadShield = neighbour.shield > 0 && !target.guided;
  Json rewards = Json::array();
  if (hadShield) {
    --neighbour.shield;
    Log(call, "shielded", neighbour);
  } else if (target.bed.IsGrowing()) {
    target.bed.status = "attacked";
    const int tokens = RollAmount(call, "raid-tokens", 4, 1, 5);
    rewards = Plunder(call, tokens);
    Log(call, "attacked", neighbour, tokens);
  }
  return {{"rewards", rewards}, {"slots", found}, {"hadShield", hadShield}};
}

}  // namespace

void SettleNeighbours(PlayerCall& call) {
  Neighbourhood& neighbourhood = call.player.neighbourhood;
  TendNeighbours(neighbourhood, call.dice, call.now);
  SettleRaidsOnPlayer(neighbourhood, FarmOf(call), call.dice, call.now, call.tables.config.farmMarket.log);
}

void AddFarmRaidRoutes(Router& router) {
  router.Get("/api/farm/spin", Spin);
  router.Post("/api/farm/steal", Steal);
  router.Post("/api/farm/attack", Attack);
}

}  // namespace qm::localserver
