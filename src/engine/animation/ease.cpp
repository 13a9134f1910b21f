/*
 * Eased turns the share of time that has passed into the share of the change made, and ParseEase
 * finds a curve by its name.
 */
#include "engine/animation/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace qm {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Negative until t passes 1.7 / 2.7, about 0.63: at 0.5 it gives 0.25 * (1.35 - 1.7) = -0.0875.
float DrawBack(float t) {
  constexpr float kOvershoot = 1.7f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - rest * rest;
    case Ease::OutCubic:
      return 1 - rest * rest * rest;
    case Ease::InOut:
      return t * t * (3 - 2 * t);
    case Ease::InBack:
      return DrawBack(t);
    case Ease::OutBack:
      return 1 - DrawBack(rest);
    case Ease::Bounce:
      // The cosine is 0 where t * t is 1/7, 3/7, 5/7 and 1, so the value touches 1 at those
      // moments.
      return 1 - rest * rest * std::abs(std::cos(3.5f * kPi * t * t));
    case Ease::Spring:
      return 1 - rest * rest * rest * std::cos(5 * kPi * t);
    case Ease::Step:
      return 0;
  }
  return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
  // The index is cast to Ease, so the names must keep the order of the enumerators.
  static constexpr std::array<std::string_view, 10> kNames{"linear", "in",      "out",    "outcubic", "inout",
                                                           "inback", "outback", "bounce", "spring",   "step"};
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<Ease>(found - kNames.begin());
}

}  // namespace qm
