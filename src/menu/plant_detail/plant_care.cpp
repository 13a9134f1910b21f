/*
 * Prices levelling, judges evolution, and looks up and announces records through the client
 * database and the message bus. It keeps no state of its own.
 */
#include "menu/plant_detail/plant_care.h"

#include "core/message_manager.h"
#include "data/game_client_database.h"
#include "engine/serial/record.h"

namespace qm {
namespace {

constexpr int kExpPerGold = 10;
constexpr int kMostStars = 4;
constexpr int kMostTokenStars = 6;

}  // namespace

// Whole-number division drops the remainder: with 100 of 255 points gained, 155 are lacking and
// the cost is 15.
int LevelUpCost(const PlantData& plant) { return (plant.expTarget - plant.exp) / kExpPerGold; }

bool IsFullyEvolved(const PlantData& plant) {
  return plant.isNFT ? plant.star == kMostTokenStars : plant.star >= kMostStars;
}

std::shared_ptr<PlantData> CachedPlant(const std::shared_ptr<PlantData>& plant) {
  const auto cached = Database().GetPlantData(plant->id);
  return cached ? cached : plant;
}

void AnnouncePlantChange(const std::shared_ptr<PlantData>& plant) {
  Bus().SendMessage(ObserverMessageType::OnChangePlantDataMenu, {plant->id, plant});
}

// The enum's name is the storage key here and the item type in `UseItemBody`.
std::shared_ptr<ItemData> StoredItem(ItemType type) { return Database().GetStorageItemWithId(EnumName(type)); }

std::string UseItemBody(ItemType type, const PlantData& plant) {
  return ToJson(UseItemRequest{.itemType = std::string(EnumName(type)), .heroId = plant.id});
}

}  // namespace qm
