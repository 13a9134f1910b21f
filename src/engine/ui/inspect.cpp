/*
 * Lists what a player could read or tap at the moment, for tools. Both lists start from the draw
 * order and keep only rectangles that show on the screen. Tappables asks NodeAt, as a real press
 * would, whether the middle of each rectangle reaches the node, so that something covered there is
 * left out.
 */
#include "engine/ui/inspect.h"

#include "engine/contacts/collider.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

Rect VisiblePart(const Shown& shown, const Rect& local) {
  const Rect onScreen = shown.LocalToScreen().Bounds(local).Intersection({Vec2(0), Screen::Size()});
  // Without a clip the rectangle is intersected with itself, which changes nothing.
  return onScreen.Intersection(shown.context.clip.value_or(onScreen));
}

/// The nodes that a press, a click and a drag on this one go to.
std::array<Ref<Node>, 3> Listeners(const Ref<Node>& hit) {
  return {FindHandler<ClickHandler>(hit), FindHandler<PressHandler>(hit), FindHandler<DragHandler>(hit)};
}

}  // namespace

std::vector<Sighting> VisibleTexts() {
  std::vector<Sighting> texts;
  for (const Shown& shown : DrawOrder()) {
    const auto* text = dynamic_cast<const Text*>(shown.drawable);
    if (!text || text->Opacity() * shown.context.opacity <= 0) continue;
    const Rect rect = VisiblePart(shown, text->Bounds());
    if (!rect.Empty()) texts.push_back({shown.GetNode(), rect, StripMarkup(text->GetText())});
  }
  return texts;
}

std::vector<Sighting> Tappables() {
  const std::vector<Sighting> texts = VisibleTexts();
  std::vector<Sighting> tappables;
  for (const Shown& shown : DrawOrder()) {
    const Rect rect = VisiblePart(shown, shown.GetNode().LocalRect());
    if (rect.Empty()) continue;
    for (const Ref<Node>& node : Listeners(shown.GetNode())) {
      // Several drawables can lead to the same listener. It is listed once, with the rectangle of
      // the first that passes all the checks.
      if (!node || std::ranges::count(tappables, node, &Sighting::node) > 0) continue;
      if (const auto button = node->Get<Pressable>(); button && !button->Interactable()) continue;
      // The node hit may be another one, as long as it leads to the same listener.
      if (std::ranges::count(Listeners(NodeAt(rect.Center())), node) == 0) continue;
      const auto label = std::ranges::find_if(texts, [&](const Sighting& text) { return text.node->IsWithin(*node); });
      tappables.push_back({node, rect, label == texts.end() ? "" : label->text});
    }
  }
  for (const Ref<Collider>& collider : FindAll<Collider>()) {
    const Ref<Node> node = collider->GetNode();
    // Only a collider whose own node listens is taken, since the hit below is compared with that
    // very node.
    if (std::ranges::count(Listeners(node), node) == 0) continue;
    const Rect rect =
        Camera::ToScreen().Bounds(collider->WorldShape().Bounds()).Intersection({Vec2(0), Screen::Size()});
    if (!rect.Empty() && NodeAt(rect.Center()) == node) tappables.push_back({node, rect});
  }
  return tappables;
}

}  // namespace qm
