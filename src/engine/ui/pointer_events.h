#pragma once

#include "engine/scene/node.h"

namespace qm {

struct PointerEvent {
  /// In screen pixels.
  Vec2 position{0}, pressPosition{0};
  /// In notches; y is positive away from the player.
  Vec2 wheel{0};
  /// What lies under the pointer, and what it is dragging.
  Ref<Node> hit, dragged;

  /// The pointer in a node's own space.
  Vec2 In(const Node& node) const;
};

// A component hears the pointer by deriving publicly from some of these. An event goes to the hit node or else to its
// nearest ancestor with an enabled handler of that kind, and there to every such handler.

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Wherever the pointer is by then; also when another node begins to drag with it.
  virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickHandler {
 public:
  /// After the pointer went down and up on this node, unless it began a drag in between.
  virtual void OnPointerClick(const PointerEvent&) = 0;
};

/// Heard by the hit node and by all its ancestors.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

class DragHandler {
 public:
  /// On the press that may become a drag.
  virtual void OnInitializePotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

class DropHandler {
 public:
  /// Before the dragged node's OnEndDrag. That node and its children never hide a drop target.
  virtual void OnDrop(const PointerEvent&) = 0;
};

class WheelHandler {
 public:
  virtual void OnScroll(const PointerEvent&) = 0;
};

}  // namespace qm
