// The rules and the bookkeeping that levelling up, healing and revival share.
#pragma once

#include "data/records/items/item_data.h"
#include "data/records/plants/plant_data.h"

namespace qm {

/// The gold that buys the experience which the plant lacks for its next level.
int LevelUpCost(const PlantData& plant);
/// Whether it has all the stars that its kind can reach.
bool IsFullyEvolved(const PlantData& plant);

/// The cache's record of that plant, which a load may have replaced; the given one if the cache has none.
std::shared_ptr<PlantData> CachedPlant(const std::shared_ptr<PlantData>& plant);
/// Has the plant's cards redrawn.
void AnnouncePlantChange(const std::shared_ptr<PlantData>& plant);

/// The player's storage record of that type, or null.
std::shared_ptr<ItemData> StoredItem(ItemType type);
/// The body of the request that uses one such item on the plant.
std::string UseItemBody(ItemType type, const PlantData& plant);

}  // namespace qm
