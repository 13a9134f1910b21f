/*
 * Turns pointer positions, presses and wheel turns into calls on the handlers of the nodes under
 * the pointer. MoveTo keeps event.hit current, and Press, Release and Scroll rely on it, so a move
 * has to come first. Press picks the nodes for press, click and drag; BeginDrag drops those that a
 * drag rules out, and Release clears the rest.
 */
#include "engine/ui/pointer.h"

#include "engine/scene/guarded.h"
#include "engine/ui/hit_test.h"

namespace qm {
namespace {

/// In screen pixels.
constexpr float kDragThreshold = 10;

template <class Handler>
void Send(Ref<Node> node, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
  // By index, since a handler may add components.
  for (size_t i = 0; node && i < node->Components().size(); ++i) {
    Component& component = *node->Components()[i];
    auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
    if (handler) Guarded(node.Get(), [&] { (handler->*callback)(event); });
  }
}

}  // namespace

Vec2 PointerEvent::In(const Node& node) const { return LocalToScreen(node).Inverse() * position; }

void Pointer::MoveTo(Vec2 position) {
  const bool moved = std::exchange(event.position, position) != position;
  // A press at (100, 100) becomes a drag at (106, 108), exactly 10 away. This precedes the hit
  // test, which is given the dragged node.
  if (draggable && !event.dragged && glm::distance(position, event.pressPosition) >= kDragThreshold) BeginDrag();
  Hover(NodeAt(position, event.dragged.Get()));
  if (moved) Send(event.dragged, &DragHandler::OnDrag, event);
}

void Pointer::Press() {
  if (held) Release();
  held = true;
  event.pressPosition = event.position;
  pressed = FindHandler<PressHandler>(event.hit);
  clickable = FindHandler<ClickHandler>(event.hit);
  draggable = FindHandler<DragHandler>(event.hit);
  Send(pressed, &PressHandler::OnPointerDown, event);
  Send(draggable, &DragHandler::OnInitializePotentialDrag, event);
}

void Pointer::Release() {
  held = false;
  Send(pressed, &PressHandler::OnPointerUp, event);
  if (event.dragged) {
    // The drop target and the dragged node both still find event.dragged set; it is cleared only
    // at the end.
    Send(FindHandler<DropHandler>(event.hit), &DropHandler::OnDrop, event);
    Send(event.dragged, &DragHandler::OnEndDrag, event);
  } else if (FindHandler<ClickHandler>(event.hit) == clickable) {
    Send(clickable, &ClickHandler::OnPointerClick, event);
  }
  pressed = clickable = draggable = event.dragged = nullptr;
}

void Pointer::Scroll(Vec2 notches) {
  event.wheel = notches;
  Send(FindHandler<WheelHandler>(event.hit), &WheelHandler::OnScroll, event);
  event.wheel = Vec2(0);
}

void Pointer::BeginDrag() {
  clickable = nullptr;
  // Exchanged before the call, so that Release does not send this node a second OnPointerUp.
  if (pressed != draggable) Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
  event.dragged = draggable;
  Send(draggable, &DragHandler::OnBeginDrag, event);
}

// From a button to a label in the same panel, the button hears an exit, then the label an enter,
// and the panel, being in both chains, nothing.
void Pointer::Hover(const Ref<Node>& hit) {
  event.hit = hit;
  std::vector<Ref<Node>> chain;
  for (Node* node = hit.Get(); node; node = node->Parent()) chain.emplace_back(node);
  const auto before = std::exchange(hovered, chain);
  for (const Ref<Node>& node : before) {
    if (std::ranges::count(chain, node) == 0) Send(node, &HoverHandler::OnPointerExit, event);
  }
  for (const Ref<Node>& node : chain) {
    if (std::ranges::count(before, node) == 0) Send(node, &HoverHandler::OnPointerEnter, event);
  }
}

}  // namespace qm
