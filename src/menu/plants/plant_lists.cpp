/*
 * Sorts plant lists by an integer field, and finds the card of the first plant that meets a
 * condition.
 */
#include "menu/plants/plant_lists.h"

#include "ui/optimized_scroll_rect.h"

namespace qm {
namespace {

constexpr float kSeekSpeed = 10000;

}  // namespace

void SortPlants(RecordList<PlantData>& plants, int PlantData::* key) { std::ranges::stable_sort(plants, {}, key); }

Ref<PlantUI> SeekCard(OptimizedScrollRect& list, const RecordList<PlantData>& plants,
                      const std::function<bool(const PlantData&)>& matches) {
  const auto plant = std::ranges::find_if(plants, [&](const auto& each) { return matches(*each); });
  if (plant == plants.end()) return nullptr;
  // Scrolling starts before the search for a card, so even a call that returns null moves the list
  // towards the plant.
  list.SrollToCell(static_cast<int>(plant - plants.begin()), kSeekSpeed);
  for (const Node& cell : list.Content().Children()) {
    // Matched by id, since a cell's place among the children need not be its index in the list.
    if (auto card = cell.Get<PlantUI>(); card && card->Shows((*plant)->id)) return card;
  }
  return nullptr;
}

}  // namespace qm
