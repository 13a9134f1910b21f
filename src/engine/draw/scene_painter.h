#pragma once

#include "engine/draw/draw_list.h"

namespace qm {

/// Fills the list with one frame of all loaded scenes, for a window of `Screen::Size()`. The world's drawables and the
/// camera-space canvases go by sort order, then depth, then the order of the tree; overlay canvases follow.
void PaintScenes(DrawList& list);

}  // namespace qm
