#pragma once

#include <optional>
#include <string_view>

namespace qm {

/// How a change is spread over its time.
enum class Ease {
  Linear,
  In,        ///< Starts slowly.
  Out,       ///< Ends slowly.
  OutCubic,  ///< Ends more slowly still.
  InOut,     ///< Starts and ends slowly.
  InBack,    ///< Draws back before it starts.
  OutBack,   ///< Overshoots and settles.
  Bounce,    ///< Lands like a dropped ball.
  Spring,    ///< Wobbles around the end.
  Step,      ///< Jumps at the end.
};

/// The share of the change made at time `t`: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t);

/// The ease that asset files spell "linear", "in", "out", "outcubic", "inout", "inback", "outback", "bounce", "spring"
/// or "step".
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace qm
