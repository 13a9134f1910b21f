#pragma once

#include "engine/draw/draw_list.h"
#include "engine/scene/component.h"

namespace qm {

/// In the world, this many pixels of art are one unit.
inline constexpr float kPixelsPerUnit = 100;

/// A component that shows something. Under a canvas it is drawn in the order of the tree; in the world by its sort
/// order, then its depth, then the order of the tree.
class Drawable : public Component {
 public:
  static void Describe(Schema<Drawable>& schema);

  /// Multiplies all that it draws.
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Opacity() const { return color.a; }
  void SetOpacity(float value) { color.a = value; }

  /// A higher order is drawn in front.
  int SortOrder() const { return sortOrder; }
  void SetSortOrder(int value) { sortOrder = value; }

  /// The list's transform must lead from the node's own space to the window. Its state is left as it was.
  void Paint(DrawList& list);

 protected:
  /// Draws in the node's own space, and may change the list's state. Nothing in the game may depend on its running.
  virtual void Draw(DrawList& list) = 0;

  /// How large a pixel of art is in the node's own space: 1 under a canvas, a hundredth in the world.
  float PixelSize() const;

 private:
  Color color = kWhite;
  Blend blend = Blend::Normal;
  int sortOrder = 0;
};

}  // namespace qm
