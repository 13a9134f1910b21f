#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/draw/screen.h"
#include "engine/ui/canvas.h"
#include "tutorial/overlays/tutorial_overlay.h"

namespace qm {

/// The step that taps where the shown node at that path is drawn, covered or not, without waiting for it: a stray tap
/// of a player who does not wait for the lesson.
inline std::string StrayTap(std::string_view path) {
  const Ref<Node> node = TutorialFocus::FindVisible(path);
  if (!node) return fmt::format("expect #{}", path);
  const Vec2 middle = ScreenRect(node).Center();
  return fmt::format("tap {:.0f},{:.0f}", middle.x, Screen::Size().y - middle.y);
}

}  // namespace qm
