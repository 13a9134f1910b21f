#pragma once

#include <vector>

#include "engine/base/math.h"

namespace qm {

/// Where the shown part of a partly filled image grows from. The radial fills start at twelve o'clock.
enum class Fill { None, Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// The part of a rectangle that a straight fill shows.
Rect FilledPart(const Rect& rect, Fill fill, float amount);

/// The points along the edge of the unit square that a radial fill sweeps, from the first to the last.
std::vector<Vec2> SweptEdge(Fill fill, float amount);

}  // namespace qm
