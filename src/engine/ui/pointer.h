#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace qm {

/// The node itself or its nearest ancestor that has an enabled `Handler`.
template <class Handler>
Ref<Node> FindHandler(const Ref<Node>& from) {
  for (Node* node = from.Get(); node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return node;
    }
  }
  return nullptr;
}

/// Follows the mouse or one finger, and turns what it does into the events of pointer_events.h.
class Pointer {
 public:
  void MoveTo(Vec2 position);
  void Press();
  void Release();
  void Scroll(Vec2 notches);
  /// The finger has left the screen.
  void Leave() { Hover(nullptr); }

  bool Held() const { return held; }
  const Ref<Node>& Hit() const { return event.hit; }

 private:
  void Hover(const Ref<Node>& hit);
  void BeginDrag();

  PointerEvent event;
  bool held = false;
  Ref<Node> pressed, clickable, draggable;
  /// The hit node and its ancestors.
  std::vector<Ref<Node>> hovered;
};

}  // namespace qm
