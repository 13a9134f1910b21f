/*
 * Fits root canvases to the screen and converts between node, world and screen coordinates.
 * FillScreen runs on enabling and in each LateUpdate, so a canvas follows changes of the window
 * and the camera. The conversions go through the outermost canvas of a node, or through the camera
 * if it has none.
 */
#include "engine/ui/canvas.h"

#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

Affine WorldToScreen(const Node& node) {
  const Ref<Canvas> canvas = Canvas::RootOf(node);
  return canvas ? canvas->ToScreen() : Camera::ToScreen();
}

}  // namespace

QM_COMPONENT(Canvas);
QM_COMPONENT(CanvasGroup);
QM_COMPONENT(Mask);

void Canvas::Describe(Schema<Canvas>& schema) {
  schema.Field("mode", &Canvas::mode).Field("sortOrder", &Canvas::sortOrder).Field("match", &Canvas::match);
}

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
  schema.Field("opacity", &CanvasGroup::opacity).Field("blocksInput", &CanvasGroup::blocksInput);
}

void Mask::Describe(Schema<Mask>& schema) { schema.Field("insets", &Mask::insets); }

Ref<Canvas> Canvas::RootOf(const Node& node) {
  // Asks the parents first, so that the outermost canvas wins over nested ones.
  const Ref<Canvas> outer = node.Parent() ? RootOf(*node.Parent()) : nullptr;
  return outer ? outer : node.Get<Canvas>();
}

float Canvas::ScaleFactor() const {
  const Vec2 ratio = Screen::Size() / kDesignSize;
  // Blends the ratios geometrically: with ratios 2 and 0.5, a match of 0 gives 2, 1 gives 0.5 and
  // 0.5 gives 1.
  if (match) return ratio.x * std::pow(ratio.y / ratio.x, *match);
  // A window of 1280 x 1080 gives min(1, 0.889), so the canvas measures 1440 x 1215.
  return std::min(ratio.y, Screen::Size().x / kNarrowestWidth);
}

Affine Canvas::ToScreen() const { return mode == CanvasMode::Overlay ? Affine() : Camera::ToScreen(); }

void Canvas::FillScreen() {
  Node& node = GetNode();
  if (mode == CanvasMode::World || RootOf(node) != this) return;
  const Rect view = mode == CanvasMode::Overlay ? Rect{Vec2(0), Screen::Size()} : Camera::View();
  const Vec2 size = Screen::Size() / ScaleFactor();
  node.SetSize(size);
  // For an overlay this equals ScaleFactor(); for a camera canvas it converts to the camera's
  // world units instead.
  node.SetScale(view.Height() / size.y);
  // Offsetting by the pivot makes the node cover the view wherever its pivot lies.
  node.SetPosition(view.min + view.Size() * node.Pivot());
}

Affine LocalToScreen(const Node& node) { return WorldToScreen(node) * node.LocalToWorld(); }

Rect ScreenRect(const NodeRef& node) { return LocalToScreen(*node).Bounds(node->LocalRect()); }

// The result is in world space, not in the node's own.
Vec2 ScreenToWorldOf(const NodeRef& node, Vec2 screenPoint) { return WorldToScreen(*node).Inverse() * screenPoint; }

}  // namespace qm
