#pragma once

#include <string_view>

#include "core/singleton.h"
#include "data/records/items/item_data.h"
#include "data/records/items/storage.h"
#include "data/records/plants/plant_data.h"
#include "data/records/player/server_config_data.h"
#include "data/records/player/user_data.h"
#include "data/shared_list.h"
#include "data/upward_links.h"

namespace qm {

struct GameDataResponse;

/// The tabs of a plant list. All but the first have the number of a class.
enum class PlantTabType { all, farm, dps, tank, support };

/// The client's copy of what the player owns. It lives for the whole run; each list is as fresh as its last load, and
/// screens change it in place once the server has agreed to something.
///
/// A load whose request fails, or whose answer has no data, changes nothing and ends normally; an answer that is not
/// JSON ends it with a JsonError. A lookup gives the first match or null, and a filter a new list in the same order.
class GameClientDatabase : public Singleton<GameClientDatabase> {
 public:
  static void Describe(Schema<GameClientDatabase>& schema);

  // Loads --------------------------------------------------------------------------------------------------------

  /// The player, the catalogue, the storage items, the orbs and the pets, all at once.
  Task<> LoadStartData();
  Task<> LoadAllData();
  Task<> LoadDataAfterPvE();
  /// Just the configuration and the player's record.
  Task<> LoadData();
  Task<> GetHeroAsync();
  /// Asks only while the catalogue is empty.
  Task<> GetListItem();
  /// What the server names in the player's language, asked again after a change of it: the catalogue, the orbs and the
  /// pets. A list that cannot be fetched keeps its old names.
  Task<> ReloadNamedRecords();
  /// Empties the catalogue, which belongs to one server, and the account's lists.
  void ClearData();
  /// Empties the storage's lists that only its screens fetch, which belong to the account that is being left.
  void ClearAccountData();
  /// For a logout or a change of server.
  void ReInitTutorials() const {
    if (tutorials) tutorials->ReInit();
  }

  /// For a new account.
  void ResetTutorials() const {
    if (tutorials) tutorials->ResetGameEvent();
  }

  // These always ask, and give the whole cached list.
  Task<SharedList<ItemData>> GetStorageItemsTask();
  Task<SharedList<OrbData>> GetOrbsTask();
  Task<SharedList<PetData>> GetPetsData();
  Task<SharedList<OrbBoxData>> GetOrbBox();
  Task<> GetChestDataTask();

  // These always ask, and leave out what the player has none of.
  Task<RecordList<CrystalData>> GetCrystalDatas();
  Task<RecordList<ChestData>> GetChest();
  Task<RecordList<FarmItemStorageData>> GetFarmStorage();

  /// `GetCrystalInStorage` after a fresh load.
  Task<std::shared_ptr<CrystalData>> GetCrystal(std::string type, std::string color);

  // Plants -------------------------------------------------------------------------------------------------------

  std::shared_ptr<PlantData> GetPlantData(std::string_view id) const;
  /// Puts this very record in the place of the one with its id.
  void UpdatePlant(const std::shared_ptr<PlantData>& plantData);
  void AddPlant(std::shared_ptr<PlantData> plantData);
  void AddPlantToTopList(std::shared_ptr<PlantData> plantData);
  std::shared_ptr<PlantData> GetHeroWithSkinId(std::string_view id) const;
  bool HasUnlockSkin(std::string_view id) const { return GetHeroWithSkinId(id) != nullptr; }
  RecordList<PlantData> GetPlantArrayHadSold() const;
  /// Those that are not sold.
  RecordList<PlantData> GetPlantArrayInMenu() const;
  RecordList<PlantData> GetPlantNotFarm() const;
  RecordList<PlantData> GetPlantArrayCanFarm() const;
  RecordList<PlantData> GetPlantArrayCanFusion() const;
  /// Without those on the farm.
  RecordList<PlantData> GetPlantsWithRarity(int rarity) const;
  /// Sold ones too.
  RecordList<PlantData> GetPlantWithClass(int classType) const;
  RecordList<PlantData> GetPlantWithTabType(PlantTabType type) const;
  // 0 also when there is none.
  int GetInjuredPlantIndex() const;
  int GetDeadPlantIndex() const;

  // Items --------------------------------------------------------------------------------------------------------

  /// Without the arena's tickets.
  RecordList<ItemData> GetStorageItems() const;
  RecordList<ItemData> GetStorageItemsCanUse() const;
  std::shared_ptr<ItemData> GetStorageItemWithId(std::string_view itemType) const;
  // From the catalogue.
  std::shared_ptr<ItemData> GetItemWithId(std::string_view itemType) const;
  RecordList<ItemData> GetItemWithPupose(std::string_view pupose) const;
  std::shared_ptr<ItemData> GetItemWithImgId(std::string_view id) const;

  // Orbs and pets ------------------------------------------------------------------------------------------------

  std::shared_ptr<OrbData> GetOrbWithId(std::string_view id) const;
  void UpdateOrb(const std::shared_ptr<OrbData>& orb);
  void UseOrb(std::string_view id);
  void ReturnOrbToList(std::string_view id);
  RecordList<OrbData> GetOrbUnused() const;
  RecordList<OrbData> GetOrbCanFusion() const;

  std::shared_ptr<PetData> GetPet(std::string_view id) const;
  void AddPet(std::shared_ptr<PetData> pet);
  void UpdatePet(const std::shared_ptr<PetData>& pet);
  RecordList<PetData> GetPetUnused() const;
  RecordList<PetData> GetPetCanFusion() const;

  // What is counted. Quantities have no floor: the next load brings the server's. --------------------------------

  /// Never null: of a kind that is not held, a record of none that the list does not keep.
  std::shared_ptr<CrystalData> GetCrystalInStorage(std::string_view type, std::string_view color) const;
  void SpentCrystal(const CrystalData& crystalData);
  /// Only adds to a type that is listed.
  void AddChest(std::string_view type, int quantity);
  void OpenChest(std::string_view chestType) { AddChest(chestType, -1); }
  void OpenBox(std::string_view id);
  /// Never null, like a crystal.
  std::shared_ptr<FarmItemStorageData> GetFarmItem(std::string_view type) const;
  void SpendSeed(int quantity);

  // The caches. None is ever null, and a load puts a new object in its place. ------------------------------------

  std::shared_ptr<ServerConfigData> configData = std::make_shared<ServerConfigData>();
  std::shared_ptr<UserData> userInfo = std::make_shared<UserData>();
  std::shared_ptr<EnergyData> energyData = std::make_shared<EnergyData>();
  SharedList<PlantData> heros = MakeList<PlantData>();
  /// The catalogue of every kind of item.
  SharedList<ItemData> defaultItems = MakeList<ItemData>();
  SharedList<ItemData> storageItems = MakeList<ItemData>();
  SharedList<OrbData> orbs = MakeList<OrbData>();
  SharedList<PetData> pets = MakeList<PetData>();
  SharedList<CrystalData> crystals = MakeList<CrystalData>();
  SharedList<ChestData> chestDatas = MakeList<ChestData>();
  SharedList<OrbBoxData> orbBoxDatas = MakeList<OrbBoxData>();
  SharedList<FarmItemStorageData> farmItems = MakeList<FarmItemStorageData>();

 private:
  void OnStart() override;
  void TakeStartData(const GameDataResponse& data);
  /// The parts of an answer that a battle changes.
  void TakeProgress(const GameDataResponse& data);
  void MarkTester();
  Task<> FetchListItem();

  Ref<AdvertQuotas> adverts;
  Ref<PlayerSegments> segments;
  Ref<TutorialTriggers> tutorials;
};

inline GameClientDatabase& Database() { return *GameClientDatabase::Instance(); }

// The records of this moment; a load replaces them, so they are not to be kept across a wait.
inline UserData& User() { return *Database().userInfo; }
inline ServerConfigData& Config() { return *Database().configData; }

}  // namespace qm
