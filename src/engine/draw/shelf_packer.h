#pragma once

#include <optional>
#include <vector>

#include "engine/draw/bitmap.h"

namespace qm {

/// Hands out rectangles of an area, side by side on shelves of similar heights.
class ShelfPacker {
 public:
  /// The rows above `top` are taken already.
  explicit ShelfPacker(Texels area, int top = 0) : area(area), bottom(top) {}

  /// The top left corner of the place, or nothing when there is no room.
  std::optional<Texels> Place(Texels size);
  int UsedHeight() const { return bottom; }

 private:
  struct Shelf {
    Texels free;
    int height;
  };

  Texels area;
  int bottom;
  std::vector<Shelf> shelves;
};

}  // namespace qm
