/*
 * Walks the node trees depth first, gathers the enabled drawables with the context their ancestors
 * give them, and sorts them from back to front. Collect takes its context by value, so what a node
 * changes reaches its children but not its siblings.
 */
#include "engine/draw/draw_order.h"

#include "engine/draw/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace qm {
namespace {

template <class T>
T* Enabled(const std::unique_ptr<Component>& component) {
  return component->IsActiveAndEnabled() ? dynamic_cast<T*>(component.get()) : nullptr;
}

void EnterCanvas(const Canvas& canvas, DrawContext& context) {
  // Only the outermost canvas sets the layer, the mapping and the depth; one nested in it changes
  // the sort order and drops the clip of the masks around it.
  if (!std::exchange(context.inCanvas, true)) {
    context.overlay = canvas.Mode() == CanvasMode::Overlay;
    context.toScreen = canvas.ToScreen();
    context.nearness = -canvas.Position().z;
  }
  context.sortOrder = canvas.SortOrder();
  context.clip.reset();
}

void Collect(const Node& node, DrawContext context, std::vector<Shown>& all) {
  if (!node.IsActive()) return;
  const size_t firstOwn = all.size();
  const Mask* mask = nullptr;
  for (const auto& component : node.Components()) {
    if (auto* drawable = Enabled<Drawable>(component)) {
      all.push_back({drawable});
    } else if (const auto* canvas = Enabled<Canvas>(component)) {
      EnterCanvas(*canvas, context);
    } else if (const auto* group = Enabled<CanvasGroup>(component)) {
      context.opacity *= group->Opacity();
      context.takesInput &= group->BlocksInput();
    } else if (!mask) {
      mask = Enabled<Mask>(component);
    }
  }
  // Filled in after the loop, so that a canvas or group counts even when it is listed after the
  // drawable. The node's own mask comes later and clips just its children.
  for (Shown& own : std::span(all).subspan(firstOwn)) {
    own.context = context;
    if (context.inCanvas) continue;
    own.context.sortOrder = own.drawable->SortOrder();
    own.context.nearness = -node.Position().z;
  }

  if (mask) {
    if (mask->Opening().Empty()) return;
    const Rect opening = (context.toScreen * node.LocalToWorld()).Bounds(mask->Opening());
    // Nested masks narrow the clip; without an outer one, the opening is intersected with itself.
    context.clip = opening.Intersection(context.clip.value_or(opening));
  }
  for (const Node& child : node.Children()) Collect(child, context, all);
}

}  // namespace

std::vector<Shown> DrawOrder() {
  std::vector<Shown> all;
  for (const Node* root : Scenes::Roots()) Collect(*root, {.toScreen = Camera::ToScreen()}, all);
  const auto rank = [](const Shown& shown) {
    return std::tie(shown.context.overlay, shown.context.sortOrder, shown.context.nearness);
  };
  // Stable, so equal ranks keep the order of the tree. False sorts before true, which puts
  // overlays last.
  std::stable_sort(all.begin(), all.end(), [&](const Shown& a, const Shown& b) { return rank(a) < rank(b); });
  return all;
}

}  // namespace qm
