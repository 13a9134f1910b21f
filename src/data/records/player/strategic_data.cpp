/*
 * Keeps a lineup by position: removing a plant blanks its slot while the others stay where they
 * are, and a search for the empty text finds a free slot.
 */
#include "data/records/player/strategic_data.h"

#include <algorithm>

#include "data/records/plants/plant_data.h"
#include "engine/serial/schema.h"

namespace qm {

void StrategicData::Describe(Schema<StrategicData>& schema) {
  schema.Field("userId", &StrategicData::userId)
      .Field("type", &StrategicData::type)
      .Field("heros", &StrategicData::heros)
      .Field("items", &StrategicData::items)
      .Field("id", &StrategicData::id)
      .AfterRead(&StrategicData::AfterRead);
}

void StrategicData::AfterRead() {
  // Pads short lists with empty slots and never cuts one: two plant ids become four slots, while
  // six stay six.
  heros.resize(std::max(heros.size(), kPlantSlots));
  items.resize(std::max(items.size(), kItemSlots));
}

bool StrategicData::IsEmptyHeros() const { return std::ranges::all_of(heros, &std::string::empty); }

bool StrategicData::IsEmptyItems() const { return std::ranges::all_of(items, &std::string::empty); }

bool StrategicData::HasExistPlant(std::string_view plantId) const { return std::ranges::count(heros, plantId) > 0; }

bool StrategicData::HasExistItem(std::string_view itemType) const { return std::ranges::count(items, itemType) > 0; }

void StrategicData::RemovePlant(std::string_view plantId) {
  // A copy, since the caller may well have passed one of the slots.
  std::ranges::replace(heros, std::string(plantId), std::string());
}

// `at` throws `std::out_of_range` for a bad index, a negative one included, since that converts to
// a huge unsigned value.
void StrategicData::SwapPlantInStrategic(int first, int second) { std::swap(heros.at(first), heros.at(second)); }

int StrategicData::GetTeamPower(const RecordList<PlantData>& plants) const {
  int power = 0;
  for (const std::string& plantId : heros) {
    const auto plant = std::ranges::find(plants, plantId, &PlantData::id);
    // The empty check keeps a free slot from matching a plant record whose id is empty. An id
    // missing from `plants` adds nothing.
    if (!plantId.empty() && plant != plants.end()) power += (*plant)->stats.GetPower();
  }
  return power;
}

}  // namespace qm
