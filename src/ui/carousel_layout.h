#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace qm {

/// Wraps any index into [0, size); 0 for an empty range.
int CircularIndex(int i, int size);

/// Turns a carousel's position into the places of its cells, which run from 0 at one edge to 1 at the other.
struct CarouselLayout {
  static void Describe(Schema<CarouselLayout>& schema);

  /// The place of each of `count` cells, or nothing for one out of view. At the position 1.5 the selected cell's place
  /// lies between the second cell and the third.
  std::vector<std::optional<float>> Places(int count, float position) const;

  /// Hides the cells that are out of view, and tells the others their `index` and their place.
  template <class Cell>
  void Arrange(const std::vector<Ref<Cell>>& cells, float position) const {
    const int count = static_cast<int>(cells.size());
    const auto places = Places(count, position);
    for (int i = 0; i < count; ++i) {
      cells[i]->SetActive(places[i].has_value());
      if (const std::optional<float>& place = places[i]) {
        cells[i]->index = i;
        cells[i]->UpdatePosition(*place);
      }
    }
  }

  /// From one cell to the next.
  float cellInterval = 0.2f;
  /// Where the selected cell stands.
  float scrollOffset = 0.5f;
  bool loop = false;
};

}  // namespace qm
