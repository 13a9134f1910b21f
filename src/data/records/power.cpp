#include "data/records/power.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qm {
namespace {

/// The defence that stops half of a hit.
constexpr float kHalvingDefence = 3000;

}  // namespace

float Toughness(float health, float defence) {
  const float stopped = defence > 0 ? defence / (defence + kHalvingDefence) : 0;
  return (stopped * 100 + 100) * health / 1000;
}

int WholePower(float score) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(score) ? 0 : static_cast<int>(std::clamp<double>(score, Limits::min(), Limits::max()));
}

}  // namespace qm
