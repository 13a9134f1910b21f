#pragma once

#include <functional>

#include "cards/plant_ui.h"

// What the menu's lists of plant cards share.
namespace qm {

class OptimizedScrollRect;

/// The cards of the plants tab are this much larger than their template.
inline constexpr float kTabCardScale = 1.3f;

/// Lowest first. Equal plants keep their order, so that sorts can be chained.
void SortPlants(RecordList<PlantData>& plants, int PlantData::* key);

/// Starts scrolling the list to the first of its plants that matches, and gives that plant's card if it exists already.
Ref<PlantUI> SeekCard(OptimizedScrollRect& list, const RecordList<PlantData>& plants,
                      const std::function<bool(const PlantData&)>& matches);

}  // namespace qm
