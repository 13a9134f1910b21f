#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "tools/driver/script.h"

// What a script can see and aim at. Points are the game's screen pixels, with y up; scripts and listings count y from
// the top, as a screenshot does.
namespace qm::driver {

struct Sighting {
  /// Where a finger reaches the target.
  std::optional<Vec2> point;
  /// Otherwise, why it does not.
  std::string obstacle;
  bool inInterface = false;
};

/// A target is a visible "text", a #node or a point x,y.
Sighting Locate(const Word& target);

/// Whether some visible text contains the quoted word, or the #node is on the screen, covered or not.
bool IsShown(const Word& target);

struct Landmark {
  std::string name;
  Vec2 point;
};
/// The nodes that react to a pointer and are not covered.
std::vector<Landmark> Tappables();

/// The scenes, the visible texts and what can be tapped, one a line.
std::string DescribeScreen();

}  // namespace qm::driver
