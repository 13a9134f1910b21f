#pragma once

#include "engine/draw/drawable.h"

namespace qm {

/// What a node's ancestors decide about how it is shown.
struct DrawContext {
  /// From the node's world to the screen.
  Affine toScreen;
  std::optional<Rect> clip;
  float opacity = 1;
  bool takesInput = true;

  bool inCanvas = false, overlay = false;
  int sortOrder = 0;
  float nearness = 0;
};

struct Shown {
  Drawable* drawable;
  DrawContext context;

  Node& GetNode() const { return drawable->GetNode(); }
  Affine LocalToScreen() const { return context.toScreen * GetNode().LocalToWorld(); }
};

/// Every enabled drawable of the loaded scenes, from back to front; not to be kept. The world's drawables and the
/// canvases among them go by sort order, then depth, then the order of the tree; overlay canvases follow.
std::vector<Shown> DrawOrder();

}  // namespace qm
