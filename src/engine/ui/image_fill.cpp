/*
 * Works out which part of a rectangle a fill leaves showing, as a smaller rectangle or as points
 * along the edge.
 */
#include "engine/ui/image_fill.h"

namespace qm {

Rect FilledPart(const Rect& rect, Fill fill, float amount) {
  // At 0.25, a Left fill of a rectangle 200 wide hides 150 at its right. None and the radial fills
  // hide nothing.
  const Vec2 hidden = rect.Size() * (1 - amount);
  return rect.Shrunk({.left = fill == Fill::Right ? hidden.x : 0,
                      .top = fill == Fill::Bottom ? hidden.y : 0,
                      .right = fill == Fill::Left ? hidden.x : 0,
                      .bottom = fill == Fill::Top ? hidden.y : 0});
}

std::vector<Vec2> SweptEdge(Fill fill, float amount) {
  const auto edgeAt = [fill](float degrees) {
    const Vec2 direction = DirectionOf(90 + (fill == Fill::Clockwise ? -degrees : degrees));
    // Dividing by the larger component pushes the direction out from the circle to the square's
    // edge.
    return 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
  };
  const float sweep = amount * 360;
  std::vector<Vec2> points{edgeAt(0)};
  for (const float corner : {45.f, 135.f, 225.f, 315.f}) {
    // Without the corners passed on the way, the shape would be cut straight across. Clockwise at
    // 0.25 gives (0.5, 1), (1, 1) and (1, 0.5).
    if (corner < sweep) points.push_back(edgeAt(corner));
  }
  points.push_back(edgeAt(sweep));
  return points;
}

}  // namespace qm
