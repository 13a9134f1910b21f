#pragma once

#include "engine/draw/draw_list.h"

namespace qm {

/// Fills the list with one frame of all loaded scenes, for a window of `Screen::Size()`, in their DrawOrder.
void PaintScenes(DrawList& list);

}  // namespace qm
