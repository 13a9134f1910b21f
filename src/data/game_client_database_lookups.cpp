/*
 * Answers questions about the cached lists and changes them, without asking the server or waiting.
 * The lists hold shared pointers, so a record that a lookup gives is the cached one, and a change
 * to it shows everywhere. Filters build new lists of the same records. Adding a plant or pet swaps
 * in a new list, while an update replaces the entry inside the present one.
 */
#include "data/game_client_database.h"
#include "engine/base/enum_names.h"

namespace qm {
namespace {

// Records keep their status as text, compared with the enumerators' names; renaming an enumerator
// changes what is matched.
constexpr std::string_view kSold = EnumName(PlantStatus::sell);
constexpr std::string_view kWorn = EnumName(OrbStatus::used);
// Pets are matched with it too.
constexpr std::string_view kInStorage = EnumName(OrbStatus::unused);

// Changes the list in place, so whoever holds the same list sees the new record. The id member is
// read from the record and compared with that of the entries; without a match nothing is added.
template <class T>
void ReplaceById(RecordList<T>& list, const std::shared_ptr<T>& record, auto id) {
  const auto sameId = Is(id, std::invoke(id, *record));
  std::ranges::replace_if(list, [&](const auto& held) { return sameId(*held); }, record);
}

/// A new list, so that a screen that is showing the old one keeps its rows.
template <class T>
SharedList<T> WithInserted(RecordList<T> list, size_t index, std::shared_ptr<T> record) {
  // The index may be at most the size, which appends. The list is a copy of the pointers, so the
  // cached one is untouched.
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(record));
  return MakeList(std::move(list));
}

// A result of 0 can mean the first plant, no match or an empty list. For live, dead, dead the test
// for dead gives 1; for three live plants it gives 0, so the caller has to test the plant found.
int IndexOrZero(const RecordList<PlantData>& plants, auto test) {
  const auto found = std::ranges::find_if(plants, [&](const auto& plant) { return test(*plant); });
  return found == plants.end() ? 0 : static_cast<int>(found - plants.begin());
}

// Captures views, not strings, so the test must not outlive the texts it was made from.
auto IsCrystal(std::string_view type, std::string_view color) {
  return [=](const CrystalData& crystal) { return crystal.type == type && crystal.color == color; };
}

}  // namespace

std::shared_ptr<PlantData> GameClientDatabase::GetPlantData(std::string_view id) const {
  return FirstWhere(*heros, Is(&PlantData::id, id));
}

void GameClientDatabase::UpdatePlant(const std::shared_ptr<PlantData>& plantData) {
  ReplaceById(*heros, plantData, &PlantData::id);
}

// Does not look for the same id; a plant already held goes through UpdatePlant.
void GameClientDatabase::AddPlant(std::shared_ptr<PlantData> plantData) {
  heros = WithInserted(*heros, heros->size(), std::move(plantData));
}

void GameClientDatabase::AddPlantToTopList(std::shared_ptr<PlantData> plantData) {
  heros = WithInserted(*heros, 0, std::move(plantData));
}

std::shared_ptr<PlantData> GameClientDatabase::GetHeroWithSkinId(std::string_view id) const {
  return FirstWhere(*heros, Is(&PlantData::Skin, id));
}

RecordList<PlantData> GameClientDatabase::GetPlantArrayHadSold() const {
  return AllWhere(*heros, Is(&PlantData::status, kSold));
}

RecordList<PlantData> GameClientDatabase::GetPlantArrayInMenu() const {
  return AllWhere(*heros, std::not_fn(Is(&PlantData::status, kSold)));
}

RecordList<PlantData> GameClientDatabase::GetPlantNotFarm() const {
  return AllWhere(*heros, std::not_fn(&PlantData::inFarm));
}

RecordList<PlantData> GameClientDatabase::GetPlantArrayCanFarm() const { return AllWhere(*heros, &PlantData::CanFarm); }

RecordList<PlantData> GameClientDatabase::GetPlantArrayCanFusion() const {
  return AllWhere(*heros, &PlantData::CanFusion);
}

RecordList<PlantData> GameClientDatabase::GetPlantsWithRarity(int rarity) const {
  return AllWhere(GetPlantNotFarm(), Is(&PlantData::rarity, rarity));
}

RecordList<PlantData> GameClientDatabase::GetPlantWithClass(int classType) const {
  return AllWhere(*heros, Is(&PlantData::classType, classType));
}

RecordList<PlantData> GameClientDatabase::GetPlantWithTabType(PlantTabType type) const {
  // The enumerator's number is the class: farm is 1 and support 4, so their order must not change.
  // The first tab has no class and leaves out sold plants, which the class tabs include.
  return type == PlantTabType::all ? GetPlantArrayInMenu() : GetPlantWithClass(static_cast<int>(type));
}

int GameClientDatabase::GetInjuredPlantIndex() const {
  return IndexOrZero(*heros, [](const PlantData& plant) { return plant.GetLostHealPercent() > 0 && plant.IsLive(); });
}

int GameClientDatabase::GetDeadPlantIndex() const { return IndexOrZero(*heros, std::not_fn(&PlantData::IsLive)); }

RecordList<ItemData> GameClientDatabase::GetStorageItems() const {
  // The tickets stay in storageItems, where GetStorageItemWithId still finds them.
  return AllWhere(*storageItems,
                  [](const ItemData& item) { return item.type != "pvpticket" && item.type != "pvpticketfree"; });
}

RecordList<ItemData> GameClientDatabase::GetStorageItemsCanUse() const {
  return AllWhere(GetStorageItems(), [](const ItemData& item) { return item.quantity > 0; });
}

std::shared_ptr<ItemData> GameClientDatabase::GetStorageItemWithId(std::string_view itemType) const {
  return FirstWhere(*storageItems, Is(&ItemData::type, itemType));
}

std::shared_ptr<ItemData> GameClientDatabase::GetItemWithId(std::string_view itemType) const {
  return FirstWhere(*defaultItems, Is(&ItemData::type, itemType));
}

RecordList<ItemData> GameClientDatabase::GetItemWithPupose(std::string_view pupose) const {
  return AllWhere(*defaultItems, Is(&ItemData::pupose, pupose));
}

std::shared_ptr<ItemData> GameClientDatabase::GetItemWithImgId(std::string_view id) const {
  return FirstWhere(*defaultItems, Is(&ItemData::img, id));
}

std::shared_ptr<OrbData> GameClientDatabase::GetOrbWithId(std::string_view id) const {
  return FirstWhere(*orbs, Is(&OrbData::Id, id));
}

void GameClientDatabase::UpdateOrb(const std::shared_ptr<OrbData>& orb) { ReplaceById(*orbs, orb, &OrbData::Id); }

void GameClientDatabase::UseOrb(std::string_view id) {
  // Marks the shared records themselves, so GetOrbUnused leaves the orb out from now on.
  for (const auto& orb : AllWhere(*orbs, Is(&OrbData::Id, id))) orb->status = kWorn;
}

void GameClientDatabase::ReturnOrbToList(std::string_view id) {
  if (const auto orb = GetOrbWithId(id)) orb->status = kInStorage;
}

RecordList<OrbData> GameClientDatabase::GetOrbUnused() const {
  return AllWhere(*orbs, Is(&OrbData::status, kInStorage));
}

RecordList<OrbData> GameClientDatabase::GetOrbCanFusion() const {
  // Starts from the unused orbs, so a worn one is not offered.
  return AllWhere(GetOrbUnused(), std::not_fn(&OrbData::isNFT));
}

std::shared_ptr<PetData> GameClientDatabase::GetPet(std::string_view id) const {
  return FirstWhere(*pets, Is(&PetData::id, id));
}

void GameClientDatabase::AddPet(std::shared_ptr<PetData> pet) {
  pets = WithInserted(*pets, pets->size(), std::move(pet));
}

void GameClientDatabase::UpdatePet(const std::shared_ptr<PetData>& pet) { ReplaceById(*pets, pet, &PetData::id); }

RecordList<PetData> GameClientDatabase::GetPetUnused() const {
  return AllWhere(*pets, Is(&PetData::status, kInStorage));
}

RecordList<PetData> GameClientDatabase::GetPetCanFusion() const { return AllWhere(*pets, &PetData::CanFusion); }

std::shared_ptr<CrystalData> GameClientDatabase::GetCrystalInStorage(std::string_view type,
                                                                     std::string_view color) const {
  if (auto held = FirstWhere(*crystals, IsCrystal(type, color))) return held;
  // Changing this record has no effect on the cache, since the list does not hold it.
  return std::make_shared<CrystalData>(CrystalData{.type = std::string(type), .color = std::string(color)});
}

void GameClientDatabase::SpentCrystal(const CrystalData& crystalData) {
  const int spent = crystalData.quantity;  // The argument may be the very record that is lowered.
  // If two records of a kind hold 5 and 8 and the first is the argument, they end at 0 and 3.
  // Reading the quantity anew would take 0 from the second.
  for (const auto& held : AllWhere(*crystals, IsCrystal(crystalData.type, crystalData.color))) held->quantity -= spent;
}

void GameClientDatabase::AddChest(std::string_view type, int quantity) {
  // OpenChest passes -1, so 3 becomes 2.
  for (const auto& chest : AllWhere(*chestDatas, Is(&ChestData::type, type))) chest->quantity += quantity;
}

void GameClientDatabase::OpenBox(std::string_view id) {
  // A box is a record of its own, not a count, so opening removes it. The new list leaves the rows
  // of a screen that shows the old one.
  orbBoxDatas = MakeList(AllWhere(*orbBoxDatas, std::not_fn(Is(&OrbBoxData::id, id))));
}

std::shared_ptr<FarmItemStorageData> GameClientDatabase::GetFarmItem(std::string_view type) const {
  if (auto held = FirstWhere(*farmItems, Is(&FarmItemStorageData::type, type))) return held;
  return std::make_shared<FarmItemStorageData>(FarmItemStorageData{.type = std::string(type)});
}

void GameClientDatabase::SpendSeed(int quantity) {
  // Without a seed record nothing changes.
  for (const auto& seeds : AllWhere(*farmItems, Is(&FarmItemStorageData::type, EnumName(FarmItemEnum::seed)))) {
    seeds->quantity -= quantity;
  }
}

}  // namespace qm
