#pragma once

#include "data/records/items/rewards.h"

// Where the lucky wheel stops, as plain functions of its segments.

namespace qm {

/// The degrees of one segment, in whole numbers as the wheel is laid out; 0 without segments.
int SegmentStep(int segments);

/// The first segment of the prize's type, or -1 when none has it.
int SegmentOf(const RecordList<TypeValueData>& segments, const TypeValueData& prize);

/// The angle to turn to from the start, in degrees: four full turns and `segment` steps, clockwise. A segment of -1
/// stops after the four turns.
float SpinTarget(int segment, int step);

}  // namespace qm
