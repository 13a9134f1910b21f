#include "data/pvp_level_data_controller.h"
#include "data/records/battle/level_tracking.h"
#include "data/records/battle/start_pve.h"
#include "data/records/items/item_data.h"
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
  EXPECT_EQ(config->adsSettings.at(0)->adsQuota, 9);
  EXPECT_EQ(config->adsSettings.at(1)->adsQuota, 3);
  EXPECT_EQ(config->GetAdsSettingByName("other")->adsQuota, 1);
  EXPECT_TRUE(config->HasPvpModeEnable("pvp_rare"));
  EXPECT_FALSE(config->HasPvpModeEnable("pvp_legend"));
  EXPECT_FALSE(config->HasPvpModeEnable("pve"));
}

TEST_F(RecordsTest, OnlyAWellFormedHigherVersionIsAnUpdate) {
  ResetPlatform({.identity = {.versionName = "1.9"}});
  for (const char* newer : {"1.10", "1.9.0", "2.0.0.1"})
    EXPECT_TRUE(AppVersionData{.version = newer}.HasUpdate()) << newer;
  for (const char* other : {"1.9", "1.8.9", "", "2", "2.x", "2.0.0.0.1", "2.99999999999"}) {
    EXPECT_FALSE(AppVersionData{.version = other}.HasUpdate()) << other;
  }
}

TEST_F(RecordsTest, AnEnemyScalesItsOwnCopyOfTheStats) {
  const auto start = FromJson<StartPvEResponseData>(R"({"monsterPowerLevelRate":0.5,
      "levelInfo":{"waves":["a","b"],"waveTime":[3]},
      "boss":{"monsterId":1018,"stats":{"HP":1000,"MaxHP":1000,"ATK":10,"AS":1,"DEF":2000}}})");
  EXPECT_EQ(start->MonsterPowerLevelRate(), 1);
  EXPECT_THAT(start->levelInfo->waveTime, ElementsAre(3, 0));

  EnemyData enemy = start->boss;
  enemy.stats.ScaleStats(1.5f);
  EXPECT_EQ(enemy.stats.GetEnemyPower(), 150 + 225 + 15);
  enemy.stats.MinusHp(2000);
  EXPECT_EQ(enemy.stats.currentHP, 0);
  EXPECT_EQ(start->boss.stats.currentHP, 1000);
}

TEST_F(RecordsTest, KindsAreToldFromNamesAndIds) {
  EXPECT_EQ(ParseEnum<ItemType>("chestSS"), ItemType::chestSS);
  EXPECT_EQ(ParseEnum<ItemType>("Revival"), std::nullopt);
  EXPECT_EQ(PetBaseSkillData{.skillId = 2192}.Type(), PetSkillEnum::BuffAtk_Dps_PetSkill);
}

TEST_F(RecordsTest, ATrackingEventFollowsTheDevicesFields) {
  EXPECT_THAT(ToJson(FirstWinTracking{.name = "3_12", .numstr = "2"}),
              AllOf(StartsWith(R"({"appId":)"), EndsWith(R"("name":"3_12","value":"firstwin","numstr":"2"})")));
}

TEST_F(RecordsTest, FreeTicketsAreSpentFirstAndNoCountFallsBelowZero) {
  const auto arena = Make<PvpLevelDataController>();
  arena->modeData = FromJson<PvpModeData>(R"({"tickets":{"free_ticket":1,"ticket":1,"mythic_ticket":1}})");
  const PvpTicketData& tickets = arena->modeData->tickets;
  for (const char* mode : {"pvp_free", "pvp_rare", "pve"}) arena->UseTicket(mode);
  EXPECT_THAT((std::array{tickets.freeTicket, tickets.ticket, tickets.rareTicket}), ElementsAre(0, 1, 0));
  arena->UseTicket("pvp_free");
  EXPECT_FALSE(arena->CanPlayPvp(PvpModeEnum::pvp_free));
  EXPECT_TRUE(arena->CanPlayPvp(PvpModeEnum::pvp_mythic));
}

TEST_F(RecordsTest, AnIdThatNamesNoArtGivesNothing) {
  EXPECT_EQ(PetSkeleton("203_2").skin, "2");
  EXPECT_EQ(EnemyPortrait(3019), Picture("portraits/kingclown"));
  EXPECT_EQ(RarityFrame(4), Picture("ui/frame_mythical"));
  for (const char* id : {"", "101", "101_9", "Gold", "../101_1"}) {
    EXPECT_FALSE(Portrait(id) || RewardIcon(id) || PlantSkeleton(id).asset || PetSkeleton(id).asset ||
                 SkillTemplate(id))
        << id;
  }
  EXPECT_FALSE(RarityFrame(0) || RarityFrame(-1) || ClassIcon(9) || EnemyPortrait(0));
}

}  // namespace
}  // namespace qm
