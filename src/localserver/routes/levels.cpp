// The chapter and monster tables, and the chests that stand along the map.

#include "localserver/game/levels.h"

#include "localserver/rewards.h"
#include "localserver/routes/routes.h"
#include "localserver/views.h"

namespace qm::localserver {
namespace {

Json MonstersOf(const Tables& tables, int chapter) {
  return ArrayOf(tables.monsters, [&](const MonsterKind& kind) { return MonsterView(tables, chapter, kind); });
}

Json Monsters(PlayerCall& call) {
  Json all = Json::array();
  for (int chapter = 1; chapter <= call.tables.ChapterCount(); ++chapter) {
    for (Json& monster : MonstersOf(call.tables, chapter)) all.push_back(std::move(monster));
  }
  return all;
}

Json ChapterTable(PlayerCall& call) {
  const int chapter = call.NumberParam("chapter");
  Json levels = Json::array();
  for (int level = 1; level <= call.tables.GetChapter(chapter).levels; ++level) {
    levels.push_back(LevelView(MakeLevel(call.tables, {chapter, level})));
  }
  return {{"chapter", chapter},
          {"levels", std::move(levels)},
          {"monsters", MonstersOf(call.tables, chapter)},
          {"levelReward", LevelRewardsView(call, chapter)}};
}

Json Maps(PlayerCall& call) {
  int number = 0;
  const Json headers = ArrayOf(call.tables.chapters, [&](const Chapter& chapter) {
    return Json{{"chapter", ++number},
                {"chapterName", InLanguage(chapter.name, call.player.language)},
                {"levelCount", chapter.levels}};
  });
  return {{"levels", headers}};
}

/// Gives what the chest holds, and answers with the record that its type calls for.
Json OpenChest(PlayerCall& call, const LevelChest& chest) {
  if (chest.type == "hero") {
    return ArrayOf(chest.plants, [&](const std::string& code) {
      return GrantPlant(call, {.code = code, .rarity = chest.rarity, .star = chest.star});
    });
  }
  if (chest.type == "orb") return GrantOrb(call, {.code = chest.of, .rarity = chest.rarity, .star = chest.star});
  if (chest.type == "crystal" || chest.type == "shard") {
    Grant(call, {CrystalReward(chest.type, chest.of), chest.quantity});
    return CrystalView(call, chest.type, chest.of, chest.quantity);
  }
  Grant(call, {chest.of, chest.quantity});
  if (const ChestKind* kind = call.tables.FindChest(chest.of)) return ChestView(call, *kind, chest.quantity);
  return ItemView(call, *call.tables.FindItem(chest.of), chest.quantity);
}

Json Claim(PlayerCall& call) {
  const LevelId level{call.Field<int>("chapter"), call.Field<int>("level")};
  const std::vector<LevelChest>& chests = call.tables.GetChapter(level.chapter).rewards;
  const auto chest = std::ranges::find(chests, level.level, &LevelChest::level);
  Require(chest != chests.end(), "This level has no reward.");
  Require(call.player.HasCleared(level), "Win this level first.");
  Require(call.player.claimedLevels.insert(level.Text()).second, "You have already claimed this reward.");
  return OpenChest(call, *chest);
}

}  // namespace

void AddLevelRoutes(Router& router) {
  router.Get("/api/startgame/data/version", [](PlayerCall& call) { return call.tables.config.dataVersion; });
  router.Get("/api/startgame/monsters", Monsters);
  router.Get("/api/startgame/chapter/{chapter}", ChapterTable);
  router.Get("/api/v2/pve/maps", Maps);
  router.Get("/api/reward/chapter/{chapter}",
             [](PlayerCall& call) { return LevelRewardsView(call, call.NumberParam("chapter")); });
  router.Post("/api/reward/level/claim", Claim);
}

}  // namespace qm::localserver
