// What the client loads on its way to the menu, and the small things it reports about itself.

#include "localserver/routes/daily_routes.h"
#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

constexpr std::size_t kMaxLanguageLength = 16;

Json ConfigView(const PlayerCall& call) {
  const Config& config = call.tables.config;
  const Json adverts = ArrayOf(config.adverts, [&](const AdvertRule& advert) {
    return Json{{"adsName", advert.name},
                {"adsQuota", advert.perDay - CountOf(call.player.advertViews, advert.name)},
                {"adsCooldown", advert.cooldown},
                {"max", advert.perDay}};
  });
  const auto open = [&](const char* mode) { return config.arenaModes.contains(mode) && config.arenaModes.at(mode); };
  return {{"specialMonsterScaleRate", config.specialMonsterScaleRate},
          {"revivalTime", config.revivalTime},
          {"revivalTimeForAds", config.revivalTimeForAds},
          {"revivalTimeForGem", config.revivalTimeForGem},
          {"revivalPriceForGem", config.revivalPriceForGem},
          {"renamePrice", config.renamePrice},
          {"bonusSyncData", config.bonusSyncData},
          {"pvpPowerLevelX", config.pvpPowerLevelX},
          {"pvpFreeEnable", open("pvp_free")},
          {"pvpRareEnable", open("pvp_rare")},
          {"pvpMythicEnable", open("pvp_mythic")},
          {"pvpLegendEnable", open("pvp_legend")},
          {"adsSettings", adverts}};
}

/// Both events run the whole week, and again the next.
Json EventsView(const PlayerCall& call) {
  const Config& config = call.tables.config;
  const std::string& language = call.player.language;
  const Json week{{"startTime", TimeText(WeekStart(call.now))}, {"endTime", TimeText(WeekStart(call.now) + kWeek)}};
  Json special{{"type", "gold"}, {"description", InLanguage(config.specialEvent, language)}};
  Json boss{{"chapter", std::min(call.player.frontier.chapter, call.tables.ChapterCount())},
            {"description", InLanguage(config.bossEvent, language)}};
  special.update(week);
  boss.update(week);
  return {{"specialmonster", Json::array({special})}, {"bossdrop", Json::array({boss})}};
}

Json LoadAfterBattle(PlayerCall& call) {
  return {{"userInfo", UserView(call)},
          {"heros", PlantListView(call)},
          {"energyData", EnergyView(call)},
          {"dailymissionData", MissionsView(call)},
          {"pveEvent", EventsView(call)}};
}

Json LoadAll(PlayerCall& call) {
  Json data = LoadAfterBattle(call);
  data["config"] = ConfigView(call);
  data["strategic"] = LineupView(call);
  return data;
}

Json LoadUser(PlayerCall& call) { return {{"config", ConfigView(call)}, {"userInfo", UserView(call)}}; }

Json News(PlayerCall& call) {
  const auto& news = InLanguage(call.tables.config.news, call.player.language);
  const auto channel = news.find(call.Param("channel"));
  return channel == news.end() ? Json::array() : Json(channel->second);
}

Json SaveTutorial(PlayerCall& call) {
  call.player.tutorials.insert(call.NumberParam("id"));
  return true;
}

Json SetLanguage(PlayerCall& call) {
  Require(call.Param("code").size() <= kMaxLanguageLength, kMalformed);
  call.player.language = call.Param("code");
  return true;
}

/// For what a stand-in has no use: it pushes no messages and serves every version.
Json Acknowledge(PlayerCall&) { return true; }

}  // namespace

void AddStartRoutes(Router& router) {
  router.Open("GET", std::string(kGameRoot) + "/{server}/api/time/now",
              [](Call& call) { return Envelope(TimeText(call.now)); });
  router.Get("/api/startgame/loadAll", LoadAll);
  router.Get("/api/startgame/loaddata", LoadUser);
  router.Get("/api/pve/load", LoadAfterBattle);
  router.Get("/api/events/dailymission", MissionsView);
  router.Get("/api/notifications/{channel}", News);
  router.Get("/api/startgame/tutorial", [](PlayerCall& call) { return Json(call.player.tutorials); });
  router.Get("/api/users/saveTutorial/{id}", SaveTutorial);
  router.Get("/api/users/setLanguage/{code}", SetLanguage);
  router.Get("/api/users/updateClientVersion/{version}", Acknowledge);
  router.Post("/api/users/registerFCMToken", Acknowledge);
}

}  // namespace qm::localserver
