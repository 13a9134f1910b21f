#pragma once

#include <optional>
#include <vector>

#include "engine/draw/bitmap.h"

namespace qm {

/// Hands out rectangles of an area in whatever order they come, each as high up as it fits, resting on the outline of
/// those placed before it. Sizes that arrive unsorted waste far less room so than on shelves.
class SkylinePacker {
 public:
  /// The rows above `top` are taken already.
  explicit SkylinePacker(Texels area, int top = 0);

  /// The top left corner of the place, or nothing when there is no room.
  std::optional<Texels> Place(Texels size);
  /// The lowest row that anything placed reaches.
  int UsedHeight() const { return used; }
  Texels Area() const { return area; }
  /// More rows below, where the outline stands on the bottom now.
  void Deepen(int rows) { area.y = std::max(area.y, rows); }

 private:
  /// From `x`, as far as the next one, the area is taken down to `depth`.
  struct Step {
    int x, depth;
  };

  Texels area;
  int used;
  std::vector<Step> outline;
};

}  // namespace qm
