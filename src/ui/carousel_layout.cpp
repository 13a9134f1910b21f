/*
 * Walks `count` consecutive indices from the first one at or past the edge and wraps each onto a
 * cell, so a cell gets at most one place.
 */
#include "ui/carousel_layout.h"

#include <cmath>

#include "engine/serial/schema.h"

namespace qm {

int CircularIndex(int i, int size) {
  if (size <= 0) return 0;
  // C++ remainders keep the sign of the dividend, so negatives are shifted by one: with size 5, -1
  // gives 4 and -5 gives 0.
  return i < 0 ? size + (i + 1) % size - 1 : i % size;
}

void CarouselLayout::Describe(Schema<CarouselLayout>& schema) {
  schema.Field("cellInterval", &CarouselLayout::cellInterval).Field("scrollOffset", &CarouselLayout::scrollOffset);
  schema.Field("loop", &CarouselLayout::loop);
}

std::vector<std::optional<float>> CarouselLayout::Places(int count, float position) const {
  const float atEdge = position - scrollOffset / cellInterval;
  const int first = static_cast<int>(std::ceil(atEdge));
  std::vector<std::optional<float>> places(count);
  for (int index = first; index < first + count; ++index) {
    const int cell = CircularIndex(index, count);
    const float place = (static_cast<float>(index) - atEdge) * cellInterval;
    // Without looping, an index that had to be wrapped stands for no cell and is dropped.
    if ((loop || cell == index) && place <= 1) places[cell] = place;
  }
  return places;
}

}  // namespace qm
