// Rewarded videos: a viewing is opened when the video starts, and spent on one reward when it was watched to its end.

#include "localserver/game/growth.h"
#include "localserver/rewards.h"
#include "localserver/routes/daily_routes.h"
#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

constexpr std::size_t kViewingIdLength = 24;
constexpr int kEnergyPerAdvert = 4;

Json DoubleGold(PlayerCall& call) {
  Battle& battle = call.player.battle;
  Require(call.Field<std::string>("pveId") == battle.id && battle.goldWon > 0, "There is no gold to double.");
  Grant(call, {"gold", std::exchange(battle.goldWon, 0)});
  return true;
}

Json RefillEnergy(PlayerCall& call) {
  Grant(call, {"energy", kEnergyPerAdvert});
  return true;
}

/// A plant that woke by itself while the video played is simply reported as it is.
Json HastenRevival(PlayerCall& call) {
  Plant& plant = call.player.GetPlant(call.Field<std::string>("heroId"));
  ShortenWait(plant, call.tables.config.revivalTimeForAds, call.now);
  return PlantView(call, plant);
}

/// For a reward that takes effect on the device.
Json Acknowledge(PlayerCall&) { return true; }

const std::map<std::string, Json (*)(PlayerCall&)> kRewards = {
    {"x2gold", DoubleGold},
    {"energy", RefillEnergy},
    {"revival", HastenRevival},
    {"revival_now", Acknowledge},
    {"no_interstitial", Acknowledge},
    {"dailymission", PayLadderStep},
    {"dailyrewards", DoubleLadderStep},
    {"x2checkin", DoubleLoginReward},
    {"reduce_harvest_time", CutGrowthByAdvert},
};

Json Start(PlayerCall& call) {
  const std::string id = RandomText(kViewingIdLength);
  call.player.advertViewing = Digest(id);
  return call.cipher.Encrypt(Dump({{"id", id}}));
}

/// Only the day's quota is held against the player. Cooldowns are the client's, which forgets them at each start.
Json Finish(PlayerCall& call) {
  const std::string& type = call.Param("type");
  const auto& rules = call.tables.config.adverts;
  const auto rule = std::ranges::find(rules, type, &AdvertRule::name);
  Require(rule != rules.end() && kRewards.contains(type), "There is no such offer.");
  Require(std::exchange(call.player.advertViewing, "") == Digest(call.Param("viewing")), "This video has expired.");
  Require(++call.player.advertViews[type] <= rule->perDay, "No more of these videos today.");
  CountForMissions(call.player.round, call.now, "advert");
  return kRewards.at(type)(call);
}

}  // namespace

void AddAdvertRoutes(Router& router) {
  router.Get("/api/ads/start", Start);
  router.Post("/api/ads/finish/{viewing}/{type}", Finish);
}

}  // namespace qm::localserver
