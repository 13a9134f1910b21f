// Buying from the catalogue, the tutorial's gift, and the exchange of tokens for gems.

#include <cmath>

#include "localserver/rewards.h"
#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

constexpr char kTutorialGift[] = "revival";
constexpr int kFewestGems = 100;
constexpr int kMostGems = 999'999;
/// The share of a price that the client's 32-bit floats may lose.
constexpr double kPriceTolerance = 1e-6;

Json BuyItem(PlayerCall& call) {
  const ItemKind* item = call.tables.FindItem(call.Field<std::string>("itemId"));
  Require(item != nullptr, "There is no such item.");
  Require(call.Field<int>("quantity") == 1, "Items are bought one at a time.");
  if (item->currency == "gold") {
    call.player.ChargeGoldOrGems(item->price);
  } else {
    call.player.Charge(item->currency, item->price);
  }
  // The value of a stored item is the size of its effect.
  Grant(call, {item->type, item->IsStored() ? 1 : item->value});
  return UserView(call);
}

/// A tutorial that is played again is turned down quietly, so that it can go on.
Json GiveTutorialGift(PlayerCall& call) {
  Require(call.Param("item") == kTutorialGift, "This item is not given away.");
  call.success = !std::exchange(call.player.hadTutorialGift, true);
  if (call.success) Grant(call, {kTutorialGift, 1});
  return UserView(call);
}

double TokensFor(const PlayerCall& call, int gems) { return gems * call.tables.config.gmoxaPerGem; }

Json GemPrice(PlayerCall& call) { return {{"gmoxa", TokensFor(call, call.NumberParam("gems"))}}; }

Json BuyGems(PlayerCall& call) {
  const int gems = call.Field<int>("gem");
  Require(gems >= kFewestGems && gems <= kMostGems, "This many gems cannot be bought at once.");
  const double price = TokensFor(call, gems);
  const bool agreed = std::abs(call.Field<double>("gmoxa") - price) <= price * kPriceTolerance;
  if (agreed) {
    call.player.Charge("gmoxa", price);
    Grant(call, {"gem", gems});
  }
  return {{"result", agreed}, {"rateChange", !agreed}, {"gem", agreed ? gems : 0}, {"gmoxa", price}};
}

}  // namespace

void AddShopRoutes(Router& router) {
  router.Post("/api/users/buyitem", BuyItem);
  router.Get("/api/tutorial/buyitem/{item}", GiveTutorialGift);
  router.Get("/api/users/gem2gmoxa/{gems}", GemPrice);
  router.Post("/api/users/buyGemFromGmoxa", BuyGems);
}

}  // namespace qm::localserver
