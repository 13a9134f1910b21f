/*
 * Runs a local server on a temporary folder and reads its real answers into the game's records, to
 * catch keys that the two sides spell differently and ids that have no art. Ask fetches the data
 * of an answer; Read turns it into a record, writes that back to JSON and passes both to
 * ExpectKeysKept. The battle tests also send requests built from the records, so the keys are
 * checked in the other direction too.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include "core/settings.h"
#include "core/tool_helper.h"
#include "data/records/battle/chapter_data.h"
#include "data/records/battle/end_pve.h"
#include "data/records/battle/start_pve.h"
#include "data/records/items/item_data.h"
#include "data/records/items/storage.h"
#include "data/records/pictures.h"
#include "data/records/plants/plant_data.h"
#include "data/records/player/server_config_data.h"
#include "data/records/player/user_data.h"
#include "data/records/recurring/event_data.h"
#include "data/records/recurring/mission_data.h"
#include "engine/base/files.h"
#include "engine/base/temporary_folder.h"
#include "engine/serial/record.h"
#include "localserver/local_server.h"
#include "network/envelope.h"

namespace qm {
namespace {

/// Fails for each key of `sent` that the record did not keep: one that either side has misspelt.
void ExpectKeysKept(const Json& sent, const Json* kept, const std::string& path) {
  // This leaves only the current call, so the neighbouring keys are still checked and reported in
  // the same run.
  ASSERT_TRUE(kept) << "no record reads " << path;
  if (const auto* members = sent.As<Json::Members>()) {
    // Only the names are compared, not the values, so a default or a changed number format does
    // not fail. Keys that exist only in the record are ignored.
    for (const auto& [key, value] : *members) ExpectKeysKept(value, kept->Find(key), fmt::format("{}.{}", path, key));
  } else if (const auto* items = sent.As<Json::Array>()) {
    ASSERT_TRUE(kept->As<Json::Array>()) << path;
    for (size_t i = 0; i < items->size(); ++i) ExpectKeysKept((*items)[i], &kept->As<Json::Array>()->at(i), path);
  }
}

class ServerAnswersTest : public testing::Test {
 protected:
  ServerAnswersTest() {
    // The members are built before this body runs, so the server's settings exist. Both sides need
    // the same key and vector, or the encrypted battle result could not be read.
    SetGameSettings({.cipherKey = server.Settings().cipherKey, .cipherIv = server.Settings().cipherIv});
  }
  // The settings are global and would otherwise leak into the tests that follow.
  ~ServerAnswersTest() override { SetGameSettings({}); }

  /// The answer's `data`. A POST when there is a body.
  Json Ask(std::string_view path, const std::string& body = "") {
    const std::string url =
        fmt::format("{}{}?version=1.0.0&os=1&appId=1", server.Settings().servers.at(0).domain, path);
    // Skips the two slashes after the scheme to find the one that starts the path, because the
    // client takes scheme and host while each request takes the rest.
    const size_t pathStart = url.find('/', url.find("//") + 2);
    httplib::Client client(url.substr(0, pathStart));
    client.set_bearer_token_auth(token);
    const std::string target = url.substr(pathStart);
    const auto answer = body.empty() ? client.Get(target) : client.Post(target, body, "application/json");
    if (!answer || answer->status != 200) throw std::runtime_error(fmt::format("{} was refused", path));
    // The found value lies inside the parsed document, a temporary, so it is copied out before
    // that document is destroyed.
    return *Json::Parse(answer->body).Find("data");
  }

  template <class T>
  static T Read(const Json& sent) {
    T record = *FromJson<T>(sent.Print());
    // Writing the record back shows what it really read: a misspelt key would be missing here even
    // though reading raised no error.
    const Json kept = JsonCodec<T>::Write(record);
    ExpectKeysKept(sent, &kept, "data");
    return record;
  }

  // The order of these members matters: the server needs the folder, and the token comes from the
  // server. They are destroyed in reverse, so the folder outlives the server.
  TemporaryFolder folder;
  localserver::LocalServer server{{.dataFolder = folder.Path(), .tablesFolder = AssetFolder() / "tables"}};
  std::string token = server.WriteProfile("veteran");
};

TEST_F(ServerAnswersTest, ThePlayersRecordsKeepEveryKeyAndHaveTheirArt) {
  const Json all = Ask("/api/startgame/loadAll");
  EXPECT_TRUE(Portrait(Read<UserData>(*all.Find("userInfo")).Avatar()));
  Read<ServerConfigData>(*all.Find("config"));
  Read<EnergyData>(*all.Find("energyData"));
  Read<MissionData>(*all.Find("dailymissionData"));
  Read<SpecialMonsterAndBossdropEventData>(*all.Find("pveEvent"));

  const auto plants = Read<RecordList<PlantData>>(*all.Find("heros"));
  // A sum above zero shows that the line-up names plants that are in the list just read.
  EXPECT_GT(Read<StrategicData>(*all.Find("strategic")).GetTeamPower(plants), 0);
  for (const auto& plant : plants) {
    EXPECT_TRUE(Portrait(plant->Skin()) && PlantSkeleton(plant->Skin()).asset && ClassIcon(plant->classType))
        << plant->id;
    EXPECT_TRUE(SkillIcon(plant->skill.skillId) && PassiveSkillIcon(plant->skill.skillId)) << plant->id;
  }
  for (const auto& pet : Read<RecordList<PetData>>(Ask("/api/storage/pets"))) {
    EXPECT_TRUE(PetSkillIcon(pet->skill.passive.Type())) << pet->skinId;
    EXPECT_TRUE(Portrait(pet->skinId) && PetSkeleton(pet->skinId).asset && PetSkillIcon(pet->skill.active.Type()))
        << pet->id;
  }
  for (const auto& orb : Read<RecordList<OrbData>>(Ask("/api/storage/orbs"))) {
    EXPECT_TRUE(OrbIcon(orb->skinId)) << orb->skinId;
  }
  for (const auto& item : Read<RecordList<ItemData>>(Ask("/api/items")))
    EXPECT_TRUE(RewardIcon(item->img)) << item->img;
  for (const auto& crystal : Read<RecordList<CrystalData>>(Ask("/api/storage/crystals"))) {
    EXPECT_TRUE(CrystalIcon(crystal->color, crystal->type)) << crystal->name;
  }
  Read<RecordList<ChestData>>(Ask("/api/storage/chests"));
  Read<RecordList<OrbBoxData>>(Ask("/api/storage/boxs"));
}

TEST_F(ServerAnswersTest, TheBattlesRecordsKeepEveryKeyAndHaveTheirArt) {
  for (const auto& enemy : Read<RecordList<EnemyData>>(Ask("/api/startgame/monsters"))) {
    EXPECT_TRUE(EnemyPortrait(enemy->monsterId)) << enemy->monsterId;
  }
  EXPECT_FALSE(Read<ChapterData>(Ask("/api/startgame/chapter/1")).levels.empty());
  const StartPvEData request{
      .chapter = 1, .level = 10, .strategic = Read<StrategicData>(Ask("/api/pve/currentStrategic"))};
  // Level 10 of the chapter is a boss level, whereas the next test needs level 1 because it is
  // not.
  EXPECT_TRUE(Read<StartPvEResponseData>(Ask("/api/pve/start", ToJson(request))).IsLevelBoss());
}

TEST_F(ServerAnswersTest, ALaneBattlesItemsAndResultAreReadAsTheGameSendsThem) {
  const StartPvEData request{
      .chapter = 1, .level = 1, .strategic = Read<StrategicData>(Ask("/api/pve/currentStrategic"))};
  const auto start = Read<StartPvEResponseData>(Ask("/api/pve/start", ToJson(request)));
  ASSERT_FALSE(start.IsLevelBoss());

  // Refused unless the server finds this battle and this plant under the keys that the game sends.
  const std::string& plant = request.strategic.heros.front();
  Ask("/api/users/useitem", ToJson(UseItemRequest{.itemType = "bighealth", .heroId = plant, .pveId = start.pveId}));

  EndGameData result{.pveId = start.pveId, .result = "win"};
  for (const std::string& id : request.strategic.heros) {
    // Empty slots of the line-up are "" and name no plant, so they are not reported.
    if (!id.empty()) result.heros.push_back({.id = id, .hp = 62.5f, .atk = 40, .takenDamage = 12, .mana = 30});
  }
  const EncryptData body{.encryptData = ToolHelper::Encrypt(ToJson(result), GameSettings().cipherKey)};
  const auto reward = Read<EndPvERewardData>(Ask("/api/pve/end", ToJson(body)));
  EXPECT_EQ(reward.result, "win");
  // The gold must match what the server announced when the battle started.
  EXPECT_EQ(reward.gold, start.levelInfo->goldReward);
  EXPECT_GT(reward.exp, 0);

  // Everything is loaded again, so the health below is what the server stored and not what the
  // test still holds.
  const auto plants = Read<RecordList<PlantData>>(*Ask("/api/startgame/loadAll").Find("heros"));
  const auto kept = std::ranges::find(plants, plant, &PlantData::id);
  ASSERT_NE(kept, plants.end());
  // The health went out as a percentage and comes back as one, with its fraction kept.
  EXPECT_EQ((*kept)->stats.PercentHp(), 62.5f);
}

}  // namespace
}  // namespace qm
