/*
 * Checks the rules that the records add on top of plain JSON fields, such as fallbacks, clamping,
 * parsing and values derived from several fields. Most tests build a record from a short JSON text
 * and question it directly; the arena tests also drive a PvpLevelDataController, which keeps state
 * between calls. The fixture supplies the faked platform whose version and preferences some
 * answers depend on.
 */
#include "data/pvp_level_data_controller.h"
#include "data/records/battle/level_tracking.h"
#include "data/records/battle/start_pve.h"
#include "data/records/items/item_data.h"
#include "data/records/modes/farming_data.h"
#include "data/records/modes/pvp_arena_data.h"
#include "data/records/pictures.h"
#include "data/records/player/app_version_data.h"
#include "data/records/player/server_config_data.h"
#include "data/records/player/user_data.h"
#include "engine/serial/record.h"
#include "engine/services/services.h"
#include "tests/support/engine_test.h"

namespace qm {
namespace {

using RecordsTest = EngineTest;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

TEST_F(RecordsTest, APlayerNeverOwesGoldAndFallsBackOnTheDevicesAvatar) {
  const auto blank = FromJson<UserData>(R"({"gold":-5,"avatar":""})"), absent = FromJson<UserData>("{}");
  EXPECT_EQ(blank->Gold(), 0);
  // The first choice equals the fixed fallback for an empty avatar, so only the second, "108_2",
  // shows that an empty avatar ignores the device while an absent one follows it.
  for (const char* chosen : {"103_1", "108_2"}) {
    Platform().preferences.SetString("avatar_id", chosen);
    EXPECT_EQ(blank->Avatar(), "103_1");
    EXPECT_EQ(absent->Avatar(), chosen);
  }
}

TEST_F(RecordsTest, TheLastAdvertSettingOfANameIsTheOneCountedDown) {
  const auto config = FromJson<ServerConfigData>(
      R"({"pvpLegendEnable":false,"adsSettings":[{"adsName":"energy","adsQuota":9},{"adsName":"energy","adsQuota":4}]})");
  config->CompleteAds("energy");
  config->CompleteAds("other");
  // Both entries are named "energy", and only the later one drops, from 4 to 3.
  EXPECT_EQ(config->adsSettings.at(0)->adsQuota, 9);
  EXPECT_EQ(config->adsSettings.at(1)->adsQuota, 3);
  // A name without a setting still answers with a record, whose quota stays 1 after a completed
  // advert.
  EXPECT_EQ(config->GetAdsSettingByName("other")->adsQuota, 1);
  // A mode whose flag was not sent counts as enabled; only an explicit false or a name that is no
  // arena mode turns it off.
  EXPECT_TRUE(config->HasPvpModeEnable("pvp_rare"));
  EXPECT_FALSE(config->HasPvpModeEnable("pvp_legend"));
  EXPECT_FALSE(config->HasPvpModeEnable("pve"));
}

TEST_F(RecordsTest, OnlyAWellFormedHigherVersionIsAnUpdate) {
  ResetPlatform({.identity = {.versionName = "1.9"}});
  // Parts compare as numbers, so 10 beats 9 where text order would not. A part that is present
  // also beats an absent one, which puts "1.9.0" above "1.9".
  for (const char* newer : {"1.10", "1.9.0", "2.0.0.1"})
    EXPECT_TRUE(AppVersionData{.version = newer}.HasUpdate()) << newer;
  // A version needs two to four numeric parts, each within the integer range; anything else is
  // treated as no update rather than as an error.
  for (const char* other : {"1.9", "1.8.9", "", "2", "2.x", "2.0.0.0.1", "2.99999999999"}) {
    EXPECT_FALSE(AppVersionData{.version = other}.HasUpdate()) << other;
  }
}

TEST_F(RecordsTest, AnEnemyScalesItsOwnCopyOfTheStats) {
  const auto start = FromJson<StartPvEResponseData>(R"({"monsterPowerLevelRate":0.5,
      "levelInfo":{"waves":["a","b"],"waveTime":[3]},
      "boss":{"monsterId":1018,"stats":{"HP":1000,"MaxHP":1000,"ATK":10,"AS":1,"DEF":2000}}})");
  // The sent rate of 0.5 is read as 1.
  EXPECT_EQ(start->MonsterPowerLevelRate(), 1);
  // Two waves came with one time, so the list is padded with 0 to give each wave an entry.
  EXPECT_THAT(start->levelInfo->waveTime, ElementsAre(3, 0));

  // This copies the record, so the scaling and damage below must not reach the boss held by
  // `start`.
  EnemyData enemy = start->boss;
  enemy.stats.ScaleStats(1.5f);
  // Scaling gives HP 1500, DEF 3000 and ATK 15 and leaves AS at 1. The middle term is 150 * (1 +
  // 3000 / (3000 + 3000)) = 225.
  EXPECT_EQ(enemy.stats.GetEnemyPower(), 150 + 225 + 15);
  enemy.stats.MinusHp(2000);
  EXPECT_EQ(enemy.stats.currentHP, 0);
  EXPECT_EQ(start->boss.stats.currentHP, 1000);
}

TEST_F(RecordsTest, AMonsterCarriesShardsBeforeCrystalsAndOnlyTheRewardsItLists) {
  const auto monster = FromJson<EnemyData>(
      R"({"drop":{"shard":1,"crystal":2},"meta_data":{"rewards":[{"type":"gold"},{"type":"greenCrystal"}]}})");
  // Both drops are set, and the shard wins. A holy crystal alone, as checked below, gives an empty
  // name.
  EXPECT_EQ(monster->GetBringCrystal(), "Shard");
  EXPECT_TRUE(monster->HasContainCrystal());
  EXPECT_EQ(FromJson<EnemyData>(R"({"drop":{"crystal":1}})")->GetBringCrystal(), "Crystal");
  EXPECT_EQ(FromJson<EnemyData>(R"({"drop":{"holycrystal":9}})")->GetBringCrystal(), "");
  EXPECT_TRUE(monster->HasContainRewardType("greenCrystal"));
  // Reward types are compared with their case, so "Gold" does not match the listed "gold".
  EXPECT_FALSE(monster->HasContainRewardType("Gold"));
}

TEST_F(RecordsTest, KindsAreToldFromNamesAndIds) {
  EXPECT_EQ(ParseEnum<ItemType>("chestSS"), ItemType::chestSS);
  EXPECT_EQ(ParseEnum<ItemType>("x2event"), ItemType::x2event);
  EXPECT_EQ(static_cast<int>(ItemType::x2event), 206);
  EXPECT_EQ(ParseEnum<ItemType>("Revival"), std::nullopt);
  // The type joins the first two digits of the id with its last and skips the third: 2192 gives 21
  // and 2, so 212.
  const std::pair<int, int> petSkills[] = {{2102, 212}, {2192, 212}, {2301, 231}, {0, 0}};
  for (const auto& [id, type] : petSkills) EXPECT_EQ(static_cast<int>(PetBaseSkillData{.skillId = id}.Type()), type);
}

TEST_F(RecordsTest, ATrackingEventFollowsTheDevicesFields) {
  // The event's own fields come after those of the device, and the value "firstwin" is filled in
  // by the record, not by the caller.
  EXPECT_THAT(ToJson(FirstWinTracking{.name = "3_12", .numstr = "2"}),
              AllOf(StartsWith(R"({"appId":)"), EndsWith(R"("name":"3_12","value":"firstwin","numstr":"2"})")));
}

TEST_F(RecordsTest, FreeTicketsAreSpentFirstAndNoCountFallsBelowZero) {
  const auto arena = Make<PvpLevelDataController>();
  arena->modeData = FromJson<PvpModeData>(R"({"tickets":{"free_ticket":1,"ticket":1,"mythic_ticket":1}})");
  const PvpTicketData& tickets = arena->modeData->tickets;
  // The free match takes the free ticket and leaves the ordinary one. The rare mode draws on the
  // count sent as "mythic_ticket", and "pve" spends nothing.
  for (const char* mode : {"pvp_free", "pvp_rare", "pve"}) arena->UseTicket(mode);
  EXPECT_THAT((std::array{tickets.freeTicket, tickets.ticket, tickets.rareTicket}), ElementsAre(0, 1, 0));
  // With no free ticket left, this match takes the ordinary one, which leaves nothing for another
  // free match.
  arena->UseTicket("pvp_free");
  EXPECT_FALSE(arena->CanPlayPvp(PvpModeEnum::pvp_free));
  EXPECT_TRUE(arena->CanPlayPvp(PvpModeEnum::pvp_mythic));
}

TEST_F(RecordsTest, TheOpponentsDifficultyFollowsThePlaceOnceAMatch) {
  const auto arena = Make<PvpLevelDataController>();
  constexpr std::array<float, 4> kRanks{0, 100, 50, 10};
  // A place must be strictly below a threshold to reach the harder mode: 49 is under 50 and gives
  // Hard, but 50 gives Normal and 100 gives Easy.
  const std::pair<int, PvpBotHardMode> cases[] = {{5, PvpBotHardMode::SuperHard},
                                                  {10, PvpBotHardMode::Hard},
                                                  {49, PvpBotHardMode::Hard},
                                                  {50, PvpBotHardMode::Normal},
                                                  {100, PvpBotHardMode::Easy}};
  for (const auto& [top, hardness] : cases) {
    arena->pvpInfor = FromJson<PvpInformationData>(fmt::format(R"({{"current":{{"top":{}}}}})", top));
    // The mode is chosen only while it is None; without this reset each case would return the
    // answer of the first.
    arena->SetPvpBotHardMode(PvpBotHardMode::None);
    EXPECT_EQ(arena->GetPvpBotHardMode(kRanks), hardness) << top;
  }
  // Kept until the next match sets it aside, and a threshold that is missing is never met.
  arena->pvpInfor->current->top = 0;
  // Place 0 would now earn SuperHard, yet the Easy chosen in the last case stands.
  EXPECT_EQ(arena->GetPvpBotHardMode(kRanks), PvpBotHardMode::Easy);
  arena->SetPvpBotHardMode(PvpBotHardMode::None);
  // The shortened span has lost the threshold 10, so place 0 is measured against 50 and stops at
  // Hard.
  EXPECT_EQ(arena->GetPvpBotHardMode(std::span(kRanks).first(3)), PvpBotHardMode::Hard);

  arena->SetMatchData(FromJson<PvpMatchData>(R"({"pvpId":"m2","competitor":{"name":"rook","elo":1234}})"));
  EXPECT_EQ(arena->GetCompetitorName(), "rook");
  arena->SetTut(true);
  // The tutorial replaces only the name; the rating and the match id still come from the match
  // data.
  EXPECT_EQ(arena->GetCompetitorName(), "Bot");
  EXPECT_EQ(arena->GetCompetitorElo(), 1234);
  EXPECT_EQ(arena->GetMatchPvpId(), "m2");
}

TEST_F(RecordsTest, TheArenaAnswersKeepTheirKeysAndTheOwnRowItsBase) {
  constexpr std::string_view kLobby =
      R"({"season":{"id":"s7","season":7,"totalPool":90000,"start":"2030-01-01","end":)"
      R"("2030-02-01"},"ticket":2,"ticketFree":1,"current":{"_id":"u1","elo":1210,"win":9,)"
      R"("lost":4,"name":"ann","top":41,"rank":"Bronze","nextRank":1300},"nextRank":1300,)"
      R"("reward":[{"name":"Top 10","pool":12.5,"maxPlayer":10}],"leaderboard":[],)"
      R"("rewardTime":"2030-02-01T18:30:00.000Z"})";
  const auto lobby = FromJson<PvpInformationData>(kLobby);
  ASSERT_TRUE(lobby && lobby->current);
  EXPECT_EQ(lobby->current->name, "ann");
  EXPECT_EQ(lobby->current->top, 41);
  EXPECT_EQ(lobby->RewardDate(), ParseDateTime("2030-02-01T18:30:00.000Z"));
  const Json kept = Json::Parse(ToJson(*lobby));
  const Json sent = Json::Parse(kLobby);
  for (const auto& [key, value] : *sent.As<Json::Members>()) {
    ASSERT_TRUE(kept.Find(key)) << key;
    // Comparing the printed values also covers nested rows, so a field lost inside "current" or
    // "reward" fails here.
    EXPECT_EQ(kept.Find(key)->Print(), value.Print()) << key;
  }

  const auto match = FromJson<PvpMatchData>(
      R"({"pvpId":"m1","competitor":{"name":"bo","elo":990,"heros":[]},"matchInfo":{"braindata":[{"monsterId":"1002","quantity":3}]}})");
  ASSERT_TRUE(match && match->competitor && match->matchInfo);
  // The server sends this id as text, and the accessor turns it into a number.
  EXPECT_EQ(match->matchInfo->braindata.at(0).MonsterId(), 1002);
  EXPECT_TRUE(FromJson<PvpResultResponeData>(R"({"result":"win","elo":1230})")->Won());
  EXPECT_FALSE(FromJson<PvpResultResponeData>(R"({"result":"WIN"})")->Won());
}

TEST_F(RecordsTest, AnOpponentShowsTheTierOfThePlantInTheSkinNamed) {
  // The plant is picked by its skin, not by strength: the first case ignores the 5-rarity plant
  // and takes the tier of "104_1". With no matching plant the avatar is shown as sent.
  const std::tuple<const char*, const char*> cases[] = {
      {R"({"avatar":"104_1","heros":[{"skin":"101_1","rarity":5,"star":6},{"skin":"104_1","rarity":3,"star":4}]})",
       "104_2"},
      {R"({"avatar":"104_1","heros":[{"skin":"101_1","rarity":3,"star":5}]})", "104_1"},
      {R"({"avatar":"104_3","heros":[]})", "104_3"},
      {R"({"avatar":"104_3"})", "104_3"},
      {R"({"avatar":"","heros":[{"rarity":4,"star":5}]})", "1"},
  };
  for (const auto& [json, shown] : cases) EXPECT_EQ(FromJson<PvpUserInforData>(json)->Avatar(), shown) << json;
  EXPECT_EQ(PvpUserInforData("me", 1000, "107_3").Avatar(), "107_3");
}

TEST_F(RecordsTest, AFarmSlotTellsItsZombiesWindowAndGrowthByTheServersClock) {
  const auto farm = FromJson<FarmingData>(R"({"water":30,"slots":[
      {"index":0,"status":"farming","harvestTime":"2030-05-01T10:00:00.000Z",
       "zombieAttackStart":"2030-05-01T09:00:00.000Z","zombieAttackEnd":"2030-05-01T09:10:00.000Z"},
      {"index":1,"status":"harvest","reduceTimeByAdsCount":1},
      {"index":2,"status":"unlock"},{"index":3,"status":"active"}]})");
  ASSERT_TRUE(farm);
  const FarmingSlotData& slot = *farm->slots.at(0);
  const DateTime start = *ParseDateTime("2030-05-01T09:00:00.000Z");
  // The attack window includes both ends, and a zombie counts as missed only after it. Times are
  // cut toward zero, so 2.5 seconds ahead gives 2 and 600.5 seconds past gives -600.
  const std::tuple<DateTime, bool, bool, int> moments[] = {
      {start - std::chrono::milliseconds(2500), false, false, 2},
      {start, true, false, 0},
      {start + std::chrono::minutes(10), true, false, -600},
      {start + std::chrono::milliseconds(600'500), false, true, -600},
  };
  for (const auto& [now, open, missed, appears] : moments) {
    EXPECT_EQ(slot.CanZombieAttacked(now), open) << appears;
    EXPECT_EQ(slot.IsZombieAttacked(now), missed) << appears;
    EXPECT_EQ(slot.GetAppearZombieTime(now), appears);
  }
  EXPECT_EQ(slot.GetHarVestTime(start), 3600);
  EXPECT_TRUE(slot.HasZombie() && slot.CanReduceHarvestTimeByAds());
  EXPECT_FALSE(farm->slots.at(1)->HasZombie() || farm->slots.at(1)->CanReduceHarvestTimeByAds());

  EXPECT_EQ(farm->GetSlotNumber(), 2);
  // Asking changes the answer: the first call reports the next slot and the second no longer does,
  // so a caller must keep the result.
  EXPECT_TRUE(farm->IsNextSlot());
  EXPECT_FALSE(farm->IsNextSlot());

  const auto costs = FromJson<FarmingSlotConfigDatas>(R"({"harvestBlockTime":240,"waterCosts":[5,8,12]})");
  // Slots are counted from one, and a number outside the list costs 0 instead of reading past its
  // ends.
  EXPECT_THAT(
      (std::array{costs->GetWaterCost(1), costs->GetWaterCost(3), costs->GetWaterCost(0), costs->GetWaterCost(4)}),
      ElementsAre(5, 12, 0, 0));
  EXPECT_EQ(ToJson(PlantingData{.heroId = "plant-104", .slotIndex = 2}), R"({"heroId":"plant-104","slotIndex":2})");

  const auto raid = FromJson<FmAttackedResponseData>(
      R"({"rewards":[{"type":"gold","amount":40}],"slots":[{"index":1,"status":"farming","heroSkin":"105_2"}],)"
      R"("hadShield":true})");
  ASSERT_TRUE(raid && raid->hadShield);
  EXPECT_EQ(raid->slots.at(0)->heroSkin, "105_2");
  EXPECT_EQ(raid->rewards.at(0).amount, 40);
}

TEST_F(RecordsTest, AnIdThatNamesNoArtGivesNothing) {
  EXPECT_EQ(PetSkeleton("203_2").skin, "2");
  EXPECT_EQ(EnemyPortrait(3019), Picture("portraits/kingclown"));
  EXPECT_EQ(RarityFrame(4), Picture("ui/frame_mythical"));
  // These ids are near misses: empty, without a variant, with an unknown variant, a wrong case,
  // and a path in front of an id. Each must give an empty result, not a broken picture.
  for (const char* id : {"", "101", "101_9", "Gold", "../101_1"}) {
    EXPECT_FALSE(Portrait(id) || RewardIcon(id) || PlantSkeleton(id).asset || PetSkeleton(id).asset ||
                 SkillTemplate(id))
        << id;
  }
  EXPECT_FALSE(RarityFrame(0) || RarityFrame(-1) || ClassIcon(9) || EnemyPortrait(0));
}

}  // namespace
}  // namespace qm
