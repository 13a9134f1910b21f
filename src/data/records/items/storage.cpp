/*
 * Serializes the stored crystals, chests, orb boxes and farm items, and ranks chests and orb boxes
 * for their frames. Both rankings pass their own grade table to RarityOf, which does the lookup,
 * so a grade is added in the table of its kind.
 */
#include "data/records/items/storage.h"

#include <initializer_list>
#include <utility>

#include "engine/serial/schema.h"

namespace qm {
namespace {

/// A grade that is not listed is common.
int RarityOf(std::string_view grade, std::initializer_list<std::pair<std::string_view, int>> rarities) {
  // The scan compares the whole text, case included, and the first match wins. The views in the
  // table point at string literals, so nothing here owns or copies text.
  for (const auto& [listed, rarity] : rarities) {
    if (listed == grade) return rarity;
  }
  return 1;
}

}  // namespace

void CrystalData::Describe(Schema<CrystalData>& schema) {
  schema.Field("name", &CrystalData::name)
      .Field("type", &CrystalData::type)
      .Field("quantity", &CrystalData::quantity)
      .Field("description", &CrystalData::description)
      .Field("color", &CrystalData::color)
      .Field("condition", &CrystalData::condition);
}

void RateData::Describe(Schema<RateData>& schema) {
  schema.Field("common", &RateData::common)
      .Field("uncommon", &RateData::uncommon)
      .Field("rare", &RateData::rare)
      .Field("mythical", &RateData::mythical)
      .Field("legendary", &RateData::legendary);
}

void ChestData::Describe(Schema<ChestData>& schema) {
  schema.Field("name", &ChestData::name)
      .Field("type", &ChestData::type)
      .Field("quantity", &ChestData::quantity)
      .Field("description", &ChestData::description)
      .Field("rate", &ChestData::rate);
}

void OrbBoxData::Describe(Schema<OrbBoxData>& schema) {
  schema.Field("id", &OrbBoxData::id)
      .Field("isNFT", &OrbBoxData::isNFT)
      .Field("name", &OrbBoxData::name)
      .Field("description", &OrbBoxData::description)
      .Field("rarityRate", &OrbBoxData::rarityRate)
      .Field("img", &OrbBoxData::img);
}

void FarmItemStorageData::Describe(Schema<FarmItemStorageData>& schema) {
  schema.Field("name", &FarmItemStorageData::name)
      .Field("type", &FarmItemStorageData::type)
      .Field("description", &FarmItemStorageData::description)
      .Field("quantity", &FarmItemStorageData::quantity);
}

int ChestData::GetRareNumber() const {
  // Chests below "chestB" are left out on purpose of the fallback: "chestD" and "chestC" both give
  // 1, and "chestSS" gives 5.
  return RarityOf(type, {{"chestB", 2}, {"chestA", 3}, {"chestS", 4}, {"chestSS", 5}});
}

int OrbBoxData::GetRareNumber() const {
  // This scale runs one step ahead of the chests': "A" is 4 here, while "chestA" is 3. That makes
  // "S" reach the top already, so "S" and "SS" share 5, and "D" falls back to 1.
  return RarityOf(rarityRate, {{"C", 2}, {"B", 3}, {"A", 4}, {"S", 5}, {"SS", 5}});
}

}  // namespace qm
