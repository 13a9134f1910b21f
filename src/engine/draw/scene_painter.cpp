/*
 * Rebuilds the draw list from nothing, one drawable after another, then tells the atlas which
 * textures the finished calls use.
 */
#include "engine/draw/scene_painter.h"

#include "engine/draw/atlas.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/screen.h"

namespace qm {

void PaintScenes(DrawList& list) {
  list.Clear();
  list.view = Rect{Vec2(0), Screen::Size()};
  Atlas::Baked().NewFrame(Screen::Size());
  for (const Shown& shown : DrawOrder()) {
    // Set anew for each, so no drawable inherits another's changes.
    list.state = {
        .transform = shown.LocalToScreen(), .tint = {1, 1, 1, shown.context.opacity}, .clip = shown.context.clip};
    shown.drawable->Paint(list);
  }
  for (const DrawList::DrawCall& call : list.DrawCalls()) Atlas::Baked().Drawn(call.texture);
}

}  // namespace qm
