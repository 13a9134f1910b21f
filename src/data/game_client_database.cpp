// The loads. The lookups and the changes in place are in game_client_database_lookups.cpp.

#include "data/game_client_database.h"

#include "data/app_services_controller.h"
#include "data/data_controller.h"
#include "data/language_manager.h"
#include "data/level_data_controller.h"
#include "data/player_analytics.h"
#include "data/records/player/game_data_response.h"
#include "data/server_records.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

// The shape of the tester list: an object whose Ids field holds player ids.
struct TestUserId {
  static void Describe(Schema<TestUserId>& schema) { schema.Field("Ids", &TestUserId::ids); }

  std::vector<std::string> ids;
};

// The new list shares its records with the cache, which keeps the empty ones. Quantities 3, 0 and
// 1 give two records.
template <class T>
RecordList<T> InStock(const SharedList<T>& list) {
  return AllWhere(*list, [](const T& record) { return record.quantity > 0; });
}

// WhenAll takes one list, whose tasks must share a type. The dropped result is not lost, since the
// loads passed here store it in their caches.
template <class T>
Task<> WithoutResult(Task<T> task) {
  co_await task;
}

}  // namespace

QM_COMPONENT(GameClientDatabase);

void GameClientDatabase::Describe(Schema<GameClientDatabase>& schema) {
  schema.Field("adverts", &GameClientDatabase::adverts)
      .Field("segments", &GameClientDatabase::segments)
      .Field("tutorials", &GameClientDatabase::tutorials);
}

void GameClientDatabase::OnStart() {
  GetNode().SurviveSceneLoads();
  Api().Tracking().isPlayerTester = PlayerAnalytics::IsTester;
}

Task<> GameClientDatabase::LoadStartData() {
  // The loads fill different caches, so none overwrites what another has brought.
  co_await WhenAll({LoadAllData(), GetListItem(), WithoutResult(GetStorageItemsTask()), WithoutResult(GetOrbsTask()),
                    WithoutResult(GetPetsData())});
}

Task<> GameClientDatabase::LoadAllData() {
  if (const auto data = co_await GetRecord<GameDataResponse>(Subdirectory::GetAllData)) TakeStartData(*data);
  // Both run after a failed load too, on whatever the caches hold.
  if (tutorials) tutorials->InitiateGameEvent();
  if (segments) segments->LoadData();
}

Task<> GameClientDatabase::LoadDataAfterPvE() {
  if (const auto data = co_await GetRecord<GameDataResponse>(Subdirectory::LoadDataAfterPvE)) TakeProgress(*data);
  // The storage is asked for even when the progress did not come.
  co_await GetStorageItemsTask();
}

Task<> GameClientDatabase::LoadData() {
  const auto data = co_await GetRecord<GameDataResponse>(Subdirectory::GetData);
  if (!data) co_return;
  ReplaceIfPresent(configData, data->config);
  ReplaceIfPresent(userInfo, data->userInfo);
  // The mark sits in the player's record, so it has to follow the replacement of that record.
  MarkTester();
}

// The order counts: the adverts read the new configuration, and the language and the tester mark
// read the new player record. They go through the members, not through data, whose parts may be
// absent.
void GameClientDatabase::TakeStartData(const GameDataResponse& data) {
  ReplaceIfPresent(configData, data.config);
  TakeProgress(data);
  ReplaceIfPresent(Levels().strategicData, data.strategic);
  if (adverts) adverts->UpdateAdsCollecttion(configData->adsSettings);
  LanguageManager::Instance()->ReloadLanguage(userInfo->lang);
  MarkTester();
}

// Each part is taken on its own. An answer with heros but no energyData renews the plants and
// keeps the old energy.
void GameClientDatabase::TakeProgress(const GameDataResponse& data) {
  ReplaceIfPresent(userInfo, data.userInfo);
  ReplaceIfPresent(heros, data.heros);
  ReplaceIfPresent(energyData, data.energyData);
  ReplaceIfPresent(Data().missionData, data.dailymissionData);
  ReplaceIfPresent(Data().pveEventData, data.pveEvent);
}

void GameClientDatabase::MarkTester() {
  const auto testers = TryFromJson<TestUserId>(AppServicesController::LoadUserIds());
  if (!testers) return Log::Warning("not parse user id");
  // This can only raise the mark; an id that is not listed leaves it as the record brought it.
  if (std::ranges::count(testers->ids, userInfo->id) > 0) userInfo->isTester = true;
}

Task<> GameClientDatabase::GetHeroAsync() {
  ReplaceIfPresent(heros, co_await GetRecord<RecordList<PlantData>>(Subdirectory::GetHeroList));
}

Task<> GameClientDatabase::GetListItem() {
  if (defaultItems->empty()) co_await FetchListItem();
}

// The part without the test for an empty catalogue, so that ReloadNamedRecords can renew the names
// in a full one.
Task<> GameClientDatabase::FetchListItem() {
  ReplaceIfPresent(defaultItems, co_await GetRecord<RecordList<ItemData>>(Subdirectory::GetItemList));
}

void GameClientDatabase::ClearData() {
  defaultItems = MakeList<ItemData>();
  ClearAccountData();
}

// New lists take the place of the old instead of clearing them, so a screen that still holds one
// keeps its rows.
void GameClientDatabase::ClearAccountData() {
  crystals = MakeList<CrystalData>();
  chestDatas = MakeList<ChestData>();
  orbBoxDatas = MakeList<OrbBoxData>();
  farmItems = MakeList<FarmItemStorageData>();
}

Task<> GameClientDatabase::ReloadNamedRecords() {
  co_await WhenAll({FetchListItem(), WithoutResult(GetOrbsTask()), WithoutResult(GetPetsData())});
}

Task<SharedList<ItemData>> GameClientDatabase::GetStorageItemsTask() {
  ReplaceIfPresent(storageItems, co_await GetRecord<RecordList<ItemData>>(Subdirectory::GetStorageItems));
  co_return storageItems;
}

Task<SharedList<OrbData>> GameClientDatabase::GetOrbsTask() {
  ReplaceIfPresent(orbs, co_await GetRecord<RecordList<OrbData>>(Subdirectory::GetOrbs));
  co_return orbs;
}

Task<SharedList<PetData>> GameClientDatabase::GetPetsData() {
  ReplaceIfPresent(pets, co_await GetRecord<RecordList<PetData>>(Subdirectory::GetStoragePestData));
  co_return pets;
}

Task<SharedList<OrbBoxData>> GameClientDatabase::GetOrbBox() {
  ReplaceIfPresent(orbBoxDatas, co_await GetRecord<RecordList<OrbBoxData>>(Subdirectory::GetOrbBoxData));
  co_return orbBoxDatas;
}

Task<> GameClientDatabase::GetChestDataTask() {
  ReplaceIfPresent(chestDatas, co_await GetRecord<RecordList<ChestData>>(Subdirectory::GetChestData));
}

Task<RecordList<CrystalData>> GameClientDatabase::GetCrystalDatas() {
  const auto received = co_await GetRecord<RecordList<CrystalData>>(Subdirectory::GetCrystalData);
  // An empty list from the server does not replace the cache here.
  if (received && !received->empty()) crystals = received;
  co_return InStock(crystals);
}

Task<RecordList<ChestData>> GameClientDatabase::GetChest() {
  co_await GetChestDataTask();
  // After a failed load this filters the cached list.
  co_return InStock(chestDatas);
}

Task<RecordList<FarmItemStorageData>> GameClientDatabase::GetFarmStorage() {
  ReplaceIfPresent(farmItems, co_await GetRecord<RecordList<FarmItemStorageData>>(Subdirectory::GetStorageFarmItem));
  co_return InStock(farmItems);
}

// Takes its strings by value, since views could dangle while the load is awaited.
Task<std::shared_ptr<CrystalData>> GameClientDatabase::GetCrystal(std::string type, std::string color) {
  // Just the load is wanted; the lookup below searches the whole cache, including crystals of
  // which none are left.
  co_await GetCrystalDatas();
  co_return GetCrystalInStorage(type, color);
}

}  // namespace qm
