// What the farm sells for tokens, its shared reward pool, and the log of what happened on it.

#include <ranges>

#include "localserver/rewards.h"
#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

const FarmMarketTable& Market(const PlayerCall& call) { return call.tables.config.farmMarket; }

// The price list doubles as the list of what is for sale: a resource without an entry is refused.
double PriceOf(const PlayerCall& call, const std::string& resource) {
  const auto& prices = Market(call).moxaPrices;
  const auto price = prices.find(resource);
  Require(price != prices.end(), "The farm does not sell this.");
  return price->second;
}

Json MoxaPrice(PlayerCall& call) { return {{"gmoxa", PriceOf(call, call.Param("type"))}}; }

/// Answers with the tokens that it took.
Json BuyByMoxa(PlayerCall& call) {
  const auto resource = call.Field<std::string>("type");
  const int amount = call.Field<int>("amount");
  // An unknown resource is refused here, before the amount is looked at.
  const double each = PriceOf(call, resource);
  const FarmMarketTable& market = Market(call);
  // Both limits are themselves allowed amounts.
  if (amount < market.fewest || amount > market.most) {
    throw Refusal("Between {} and {} can be bought at once.",
                  {std::to_string(market.fewest), std::to_string(market.most)});
  }
  // Starts the farm before anything is granted; a later first start would set water, traps and
  // shields to their starting values and overwrite what was bought.
  FarmOf(call);
  // Prices may be fractions: 30 pieces at 0.5 cost 15. The charge comes before the grant, so a
  // refused payment brings nothing.
  const double price = each * amount;
  call.player.Charge("gmoxa", price);
  Grant(call, {resource, amount});
  return {{"gmoxa", price}};
}

Json Pool(PlayerCall& call) {
  // The figures come straight from the configuration; only the language of the texts depends on
  // the player.
  const FarmPool& pool = Market(call).pool;
  return {{"moxa", pool.moxa},
          {"actives", ArrayOf(pool.actives, [&](const Text& text) { return InLanguage(text, call.player.language); })}};
}

/// The newest first.
Json Log(PlayerCall& call) {
  // Entries are read from the back of the log without reordering the stored list.
  return ArrayOf(FarmOf(call).log | std::views::reverse, [&](const FarmLogEntry& entry) {
    return Json{{"createdAt", TimeText(entry.at)},
                {"description", InLanguage(entry.description, call.player.language)}};
  });
}

}  // namespace

void AddFarmMarketRoutes(Router& router) {
  router.Post("/api/farm/getMoxaPrice/{type}", MoxaPrice);
  router.Post("/api/farm/buyItemByMoxa", BuyByMoxa);
  router.Get("/api/farm/pool", Pool);
  router.Get("/api/farm/log", Log);
}

}  // namespace qm::localserver
