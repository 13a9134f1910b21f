/*
 * Turns a drawn prize into the angle at which the wheel stops: the index of its segment times the
 * segment's width, on top of the full turns.
 */
#include "rewards/wheel/wheel_rules.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int kFullTurn = 360;
constexpr int kTurnsBeforeStopping = 4;

}  // namespace

int SegmentStep(int segments) { return segments > 0 ? kFullTurn / segments : 0; }

int SegmentOf(const RecordList<TypeValueData>& segments, const TypeValueData& prize) {
  const auto found = std::ranges::find_if(segments, [&](const auto& segment) { return segment->type == prize.type; });
  return found == segments.end() ? -1 : static_cast<int>(found - segments.begin());
}

float SpinTarget(int segment, int step) {
  // Eight segments give a step of 45, so segment 2 stops at -(90 + 1440) = -1530.
  return -static_cast<float>(std::max(segment, 0) * step + kTurnsBeforeStopping * kFullTurn);
}

}  // namespace qm
