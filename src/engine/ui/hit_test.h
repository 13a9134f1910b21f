#pragma once

#include "engine/ui/canvas.h"

namespace qm {

/// The foremost piece of the interface at a point of the screen, passing over one subtree.
Ref<Node> UiNodeAt(Vec2 point, const Node* passOver = nullptr);

/// What a press there hits: a piece of the interface or, where there is none, the newest collider of the world
/// whose node handles presses or clicks.
Ref<Node> NodeAt(Vec2 point, const Node* passOver = nullptr);

}  // namespace qm
