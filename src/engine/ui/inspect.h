#pragma once

#include "engine/ui/hit_test.h"

namespace qm {

/// Something on the screen, as a tool that plays the game sees it.
struct Sighting {
  Ref<Node> node;
  /// The part of it that neither a mask nor the screen's edge cuts off, in screen pixels.
  Rect rect;
  /// Without markup. For something tappable, the first text within it.
  std::string text;
};

/// The texts that are drawn, from back to front, those under a panel too.
std::vector<Sighting> VisibleTexts();

/// The nodes that would hear a press or a drag at their middle, but for buttons that are not interactable.
std::vector<Sighting> Tappables();

}  // namespace qm
