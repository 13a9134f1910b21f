// The player's own farm: slots to open, plants that grow on them for a while, the zombies that come for them, and
// what a harvest brings. Slots are named by their index; the opened ones come first.

#include <fmt/format.h>

#include <cmath>

#include "localserver/rewards.h"
#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

// Converts each gmoxa of a yield into gold, so a yield of 9 also pays 450 gold.
constexpr int kGoldPerYield = 50;

const FarmTable& Table(const PlayerCall& call) { return call.tables.config.farm; }

// A frontier equal to the rule's chapter and level already counts as reached.
bool HasReached(const Player& player, const FarmSlotRule& rule) {
  return !(player.frontier < LevelId{rule.chapter, rule.level});
}

// The number of opened slots decides the status: with two opened, indices 0 and 1 report their
// growth, 2 is the only one that can be "unlock", and 3 is "locked" however far the player has
// come. The index must lie within the table, because the rule is looked up with at(). Unlock
// relies on the exact word "unlock".
std::string SlotStatus(const PlayerCall& call, int index) {
  const Farm& farm = call.player.farm;
  if (index < std::ssize(farm.slots)) {
    const FarmSlot& slot = farm.slots[static_cast<size_t>(index)];
    if (!slot.IsGrowing()) return "active";
    return call.now >= slot.harvestAt ? "harvest" : "farming";
  }
  const bool forSale =
      index == std::ssize(farm.slots) && HasReached(call.player, Table(call).slots.at(static_cast<size_t>(index)));
  return forSale ? "unlock" : "locked";
}

Json SlotView(const PlayerCall& call, int index) {
  const Farm& farm = call.player.farm;
  // Stands in for a slot that is not opened yet, so that the client gets the same set of fields
  // for each index of the table.
  const FarmSlot empty;
  const FarmSlot& slot = index < std::ssize(farm.slots) ? farm.slots[static_cast<size_t>(index)] : empty;
  return {{"index", index},
          {"status", SlotStatus(call, index)},
          {"heroId", slot.plant},
          {"harvestTime", TimeText(slot.harvestAt)},
          {"zombieAttackStart", TimeText(slot.zombieFrom)},
          {"zombieAttackEnd", TimeText(slot.zombieUntil)},
          {"reduceTimeByMoxaCount", slot.cutsByMoxa},
          {"reduceTimeByAdsCount", slot.cutsByAdvert},
          {"stolen", 0},
          {"waterCost", slot.waterCost},
          {"trap", slot.trap}};
}

// Checks the index against the table only, which keeps the later at() lookups in range. Whether
// the slot is opened is a separate question that OpenedSlot answers.
int SlotIndex(const PlayerCall& call) {
  const int index = call.Field<int>("slotIndex");
  Require(index >= 0 && index < std::ssize(Table(call).slots), "There is no such slot.");
  return index;
}

/// An opened slot of the request.
FarmSlot& OpenedSlot(PlayerCall& call, int index) {
  // FarmOf comes before the size check because a farm that has not started has yet to receive its
  // first slot.
  Farm& farm = FarmOf(call);
  Require(index < std::ssize(farm.slots), "This slot is not open yet.");
  return farm.slots[static_cast<size_t>(index)];
}

FarmSlot& GrowingSlot(PlayerCall& call, int index) {
  FarmSlot& slot = OpenedSlot(call, index);
  Require(slot.IsGrowing(), "Nothing grows on this slot.");
  return slot;
}

Json SlotAnswer(const PlayerCall& call, int index) { return {{"slot", SlotView(call, index)}}; }

// Cancelling, setting a trap and cutting the growth use this shape too, with the empty list of
// rewards.
Json HarvestAnswer(const PlayerCall& call, int index, const Json& rewards = Json::array()) {
  return {{"rewards", rewards}, {"slot", SlotView(call, index)}};
}

// Goes from the plant's code to its skill and from there to the passive's values. Callers read
// these with a default of 0, so a passive without the wanted key changes nothing.
const Json& Passive(const PlayerCall& call, const Plant& plant) {
  return call.tables.skills.at(call.tables.plants.at(plant.code).skill).passive;
}

/// Seconds from planting to harvest: a passive skill that saves water also shortens the growth.
Time GrowthSeconds(const PlayerCall& call, const Plant& plant) {
  // The table holds minutes and the saving is a percentage: 240 minutes with a saving of 25 give
  // 14400 * 0.75 = 10800 seconds. The cast drops any fraction of a second.
  const double base = Table(call).harvestBlockTime * 60.0;
  const double saving = Passive(call, plant).value("waterUsetime", 0.0);
  return static_cast<Time>(base * (1 - saving / 100));
}

/// What the plant brings in, as the planting panel shows it.
int Yield(const PlayerCall& call, const Plant& plant) {
  const double rate = call.tables.plants.at(plant.code).farmRate;
  const double skill = Passive(call, plant).value("farmRate", 0.0);
  // At least 1, so that the index below cannot become negative while no slot is open.
  const int opened = std::max<int>(1, static_cast<int>(call.player.farm.slots.size()));
  // Only the bonus of the last opened slot counts, and it applies to a harvest from any slot; with
  // three opened, it is row 2 of the table. In the default rounding mode nearbyint takes halves to
  // the even number, so a rate of 15 with a skill of 50 gives 22.5 and then 22, before the bonus.
  return static_cast<int>(std::nearbyint(rate * (1 + skill / 100))) +
         Table(call).slots.at(static_cast<size_t>(opened - 1)).bonusRS;
}

// Both planting handlers call this before PayWater, so a plant that is refused costs no water. The
// Holds check keeps one plant from growing on two slots at once.
Plant& FreePlant(PlayerCall& call, const std::string& id) {
  Plant& plant = call.player.GetPlant(id);
  Require(plant.IsAlive(), "This plant cannot work while it is knocked out.");
  Require(!call.player.farm.Holds(id), "This plant is already on the farm.");
  return plant;
}

void PayWater(PlayerCall& call, FarmSlot& slot, const Plant& plant) {
  const std::vector<int>& costs = Table(call).waterCosts;
  // Costs are listed by star, beginning with star 1, and stars outside the list take the nearest
  // end: with costs 5, 8 and 12, star 0 pays 5, star 2 pays 8 and star 7 pays 12. The empty list
  // is handled first because std::clamp is undefined when its upper bound is below its lower one.
  const int cost =
      costs.empty() ? 0 : costs.at(static_cast<size_t>(std::clamp<int>(plant.star, 1, std::ssize(costs)) - 1));
  Farm& farm = call.player.farm;
  Require(farm.water >= cost, "You do not have enough water.");
  farm.water -= cost;
  // Kept on the slot for SlotView; the planting handlers must carry it over when they rebuild the
  // slot.
  slot.waterCost = cost;
}

Json LoadConfig(PlayerCall& call) {
  const FarmTable& table = Table(call);
  Json slots = Json::array();
  for (size_t i = 0; i < table.slots.size(); ++i) {
    const FarmSlotRule& rule = table.slots[i];
    slots.push_back({{"index", i},
                     {"chapter", rule.chapter},
                     {"level", rule.level},
                     {"description", ""},
                     {"gold", rule.gold},
                     {"gem", rule.gem},
                     {"moxa", rule.moxa},
                     {"bonusRS", rule.bonusRS}});
  }
  return {{"harvestBlockTime", table.harvestBlockTime},
          {"waterCosts", table.waterCosts},
          {"reductHarvestTimeByMoxa", table.reductHarvestTimeByMoxa},
          {"reductHarvestTimeByAds", table.reductHarvestTimeByAds},
          {"slots", slots}};
}

/// The client never saves the farm's introduction: a first visit counts it as seen.
constexpr int kFarmIntroLesson = 201;

Json Load(PlayerCall& call) {
  call.player.tutorials.insert(kFarmIntroLesson);
  const Farm& farm = FarmOf(call);
  Json slots = Json::array();
  // Runs over the table and not over the opened slots, so that the client also receives those that
  // are locked or for sale.
  for (int i = 0; i < std::ssize(Table(call).slots); ++i) slots.push_back(SlotView(call, i));
  // The wheel can win turns without regard to the limit, hence >= and not ==. Below the limit this
  // is what is left of the current turn's waiting time, counted from spinFrom.
  const Time remain = farm.spinTurns >= kMaxSpinTurns ? 0 : farm.spinFrom + kSpinTurnSeconds - call.now;
  return {{"spinTurn", farm.spinTurns}, {"remainSpinTurnTime", remain},
          {"water", farm.water},        {"shield", farm.shield},
          {"trap", farm.trap},          {"slots", slots},
          {"isNextSlot", true}};
}

Json Unlock(PlayerCall& call) {
  const int index = SlotIndex(call);
  // Called for its effect: the first slot must exist before SlotStatus compares the index with the
  // number of opened ones.
  FarmOf(call);
  // One check refuses a slot that is already open, one that is not next in line, and one whose
  // level has not been reached.
  Require(SlotStatus(call, index) == "unlock", "This slot cannot be bought yet.");
  const FarmSlotRule& rule = Table(call).slots.at(static_cast<size_t>(index));
  // The prices add up: a rule that sets several of them charges each one that is above zero.
  if (rule.gold > 0) call.player.ChargeGoldOrGems(rule.gold);
  if (rule.gem > 0) call.player.Charge("gem", rule.gem);
  if (rule.moxa > 0) call.player.Charge("gmoxa", rule.moxa);
  // The status check has shown that the index equals the number of opened slots, so the slot
  // appended here is the one that was asked for.
  call.player.farm.slots.emplace_back();
  return SlotAnswer(call, index);
}

/// The plant leaves every lineup for the farm. A zombie is due a quarter of the way through its growth.
Json Planting(PlayerCall& call) {
  const int index = SlotIndex(call);
  FarmSlot& slot = OpenedSlot(call, index);
  Require(!slot.IsGrowing(), "Something already grows on this slot.");
  Plant& plant = FreePlant(call, call.Field<std::string>("heroId"));
  PayWater(call, slot, plant);

  const FarmTable& table = Table(call);
  const Time growth = GrowthSeconds(call, plant);
  // Rebuilding the whole slot drops whatever an earlier plant left on it, such as cuts or a trap.
  // The old waterCost, which PayWater has just written, is read before the assignment replaces it.
  slot = {.plant = plant.id, .harvestAt = call.now + growth, .waterCost = slot.waterCost};
  // With a growth of 14400 seconds and 25 percent, the zombie comes 3600 seconds after planting.
  // The window is fixed here, and later cuts move only harvestAt.
  slot.zombieFrom = call.now + growth * table.zombieAtPercent / 100;
  slot.zombieUntil = slot.zombieFrom + table.zombieSeconds;
  // The plant's place is blanked rather than erased, so the other plants keep their positions in
  // the lineup.
  std::ranges::replace(call.player.lineup.plants, plant.id, std::string());
  return SlotAnswer(call, index);
}

/// Ripe almost at once, and without a zombie: the tutorial brings its own.
Json TutorialPlanting(PlayerCall& call) {
  const int index = SlotIndex(call);
  FarmSlot& slot = OpenedSlot(call, index);
  Require(!slot.IsGrowing(), "Something already grows on this slot.");
  Plant& plant = FreePlant(call, call.Field<std::string>("heroId"));
  PayWater(call, slot, plant);
  // Sets no zombie times, and unlike Planting leaves the lineup as it is.
  slot = {.plant = plant.id, .harvestAt = call.now + Table(call).tutorialGrowthSeconds, .waterCost = slot.waterCost};
  return SlotAnswer(call, index);
}

/// A zombie that got through unharmed took half of the harvest.
Json Harvest(PlayerCall& call) {
  const int index = SlotIndex(call);
  FarmSlot& slot = GrowingSlot(call, index);
  Require(call.now >= slot.harvestAt, "This plant has not finished growing.");
  const Plant& plant = call.player.GetPlant(slot.plant);
  int yield = Yield(call, plant);
  // The loss applies only once the window has passed; a harvest at or before zombieUntil is paid
  // in full. Half is rounded up, so 17 becomes 9.
  if (slot.HasZombie() && call.now > slot.zombieUntil) yield = (yield + 1) / 2;

  // The same list is granted and sent back, so the answer cannot differ from what the player
  // received.
  const Json rewards =
      Json::array({{{"type", "gmoxa"}, {"amount", yield}}, {{"type", "gold"}, {"amount", yield * kGoldPerYield}}});
  for (const Json& reward : rewards) Grant(call, reward.get<Reward>());
  // Only now may the slot be emptied, since the yield depends on its plant and its zombie times.
  slot = {};
  return HarvestAnswer(call, index, rewards);
}

/// The water is not given back.
Json Cancel(PlayerCall& call) {
  const int index = SlotIndex(call);
  // Clears everything on the slot, including a trap set there, which does not return to the farm's
  // stock.
  GrowingSlot(call, index) = {};
  return HarvestAnswer(call, index);
}

Json SetTrap(PlayerCall& call) {
  const int index = SlotIndex(call);
  FarmSlot& slot = GrowingSlot(call, index);
  Require(!slot.trap, "A trap is already set here.");
  Require(call.player.farm.trap > 0, "You have no trap left.");
  // The trap moves from the farm's stock to this slot, where KillZombie may use it up.
  --call.player.farm.trap;
  slot.trap = true;
  return HarvestAnswer(call, index);
}

/// What one cut by tokens costs: the better the plant farms, the more.
int CutPrice(double farmRate) {
  // The bounds are inclusive: a rate of 10 costs 30, 10.5 costs 60, and anything above 50 costs
  // 180.
  if (farmRate <= 10) return 30;
  if (farmRate <= 20) return 60;
  if (farmRate <= 30) return 90;
  if (farmRate <= 50) return 150;
  return 180;
}

void CutGrowth(PlayerCall& call, FarmSlot& slot, int percent) {
  Require(call.now < slot.harvestAt, "This plant has finished growing.");
  const Plant& plant = call.player.GetPlant(slot.plant);
  // The percentage is of the full growth time, not of what remains. With a growth of 14400 seconds
  // and 25 percent, 3600 go; if only 1000 were left, harvestAt falls into the past and the plant
  // is ripe at once.
  slot.harvestAt -= GrowthSeconds(call, plant) * percent / 100;
}

Json ReduceHarvestTime(PlayerCall& call) {
  const int index = SlotIndex(call);
  FarmSlot& slot = GrowingSlot(call, index);
  // Cuts by tokens and by advert have separate counters, so one plant can receive one of each.
  Require(slot.cutsByMoxa == 0, "This plant's growth has already been cut.");
  const Plant& plant = call.player.GetPlant(slot.plant);
  call.player.Charge("gmoxa", CutPrice(call.tables.plants.at(plant.code).farmRate));
  CutGrowth(call, slot, Table(call).reductHarvestTimeByMoxa);
  ++slot.cutsByMoxa;
  return HarvestAnswer(call, index);
}

/// A trap that threw the zombie off is used up. The zombie's window closes with it, so that no reload brings it back;
/// the tutorial's zombie, which the server never sent, closes nothing.
Json KillZombie(PlayerCall& call) {
  const int index = SlotIndex(call);
  FarmSlot& slot = GrowingSlot(call, index);
  // HasZombie must be asked before the next line wipes the window.
  if (call.Field<bool>("byTrap") && slot.HasZombie()) slot.trap = false;
  slot.zombieFrom = slot.zombieUntil = 0;
  return SlotAnswer(call, index);
}

/// Lends a farmer for the tutorial, once; asked again, it names the same one.
Json BeginTutorial(PlayerCall& call) {
  call.player.tutorials.insert(kFarmIntroLesson);
  Farm& farm = FarmOf(call);
  Json hero;
  // The stored id marks the loan as made, which keeps repeated calls from granting another plant.
  if (farm.tutorialPlant.empty()) {
    hero = GrantPlant(call, Plant{.code = Table(call).tutorialPlant});
    farm.tutorialPlant = hero.at("id").get<std::string>();
  } else {
    hero = PlantView(call, call.player.GetPlant(farm.tutorialPlant));
  }
  return {{"hero", hero}, {"rewards", Json::array()}};
}

}  // namespace

// Handlers get the farm through here before they rely on its slots or stocks. The first call hands
// out the starting stock, and std::exchange sets the flag in the same step, so later calls skip
// that part. CatchUp runs on each call.
Farm& FarmOf(PlayerCall& call) {
  Farm& farm = call.player.farm;
  if (!std::exchange(farm.started, true)) {
    const FarmTable& table = Table(call);
    farm.slots.assign(1, FarmSlot{});
    farm.water = table.startWater;
    farm.trap = table.startTraps;
    farm.shield = table.startShields;
    farm.spinFrom = call.now;
  }
  farm.CatchUp(call.now);
  return farm;
}

// Follows ReduceHarvestTime, but takes no tokens and has its own percentage and counter.
// AddFarmRoutes gives it no route.
Json CutGrowthByAdvert(PlayerCall& call) {
  const int index = SlotIndex(call);
  FarmSlot& slot = GrowingSlot(call, index);
  Require(slot.cutsByAdvert == 0, "This plant's growth has already been cut.");
  CutGrowth(call, slot, Table(call).reductHarvestTimeByAds);
  ++slot.cutsByAdvert;
  return HarvestAnswer(call, index);
}

// Two of the GET routes, load and beginFarmTutorial, also change the player: they record the
// introduction as seen and start the farm if needed.
void AddFarmRoutes(Router& router) {
  router.Get("/api/farm/config", LoadConfig);
  router.Get("/api/farm/load", Load);
  router.Post("/api/farm/unlock", Unlock);
  router.Post("/api/farm/planting", Planting);
  router.Post("/api/farm/tutorial/planting", TutorialPlanting);
  router.Post("/api/farm/harvest", Harvest);
  router.Post("/api/farm/cancel", Cancel);
  router.Post("/api/farm/setTrap", SetTrap);
  router.Post("/api/farm/reduceHarvestTime", ReduceHarvestTime);
  router.Post("/api/farm/killZombie", KillZombie);
  router.Get("/api/farm/beginFarmTutorial", BeginTutorial);
}

}  // namespace qm::localserver
