#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "tools/driver/script.h"

// What a script can see and aim at. Points are the game's screen pixels, with y up; scripts and listings count y from
// the top, as a screenshot does.
namespace qm::driver {

struct Reach {
  /// Where a finger reaches the target.
  std::optional<Vec2> point;
  /// Otherwise, why it does not.
  std::string obstacle;
  bool inInterface = false;
};

/// A target is a visible "text", a #node or a point x,y.
Reach Locate(const Word& target);

/// Whether some visible text contains the quoted word, or the #node is on the screen, covered or not.
bool IsShown(const Word& target);

/// The scenes, the visible texts and what can be tapped, one a line.
std::string DescribeScreen();

}  // namespace qm::driver
