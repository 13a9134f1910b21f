#pragma once

#include "engine/draw/drawable.h"

namespace qm {

/// A drawable that the pointer can hit.
class HitShape : public Drawable {
 public:
  /// For a point in the node's own space.
  virtual bool Covers(Vec2 point) const = 0;
};

/// Makes its node's rectangle take the pointer without showing anything.
class HitArea final : public HitShape {
 public:
  static void Describe(Schema<HitArea>& schema);
  /// The node's own, which is added if it has none.
  static Ref<HitArea> Of(Node& node);

  bool Covers(Vec2 point) const override;

  /// Makes up for a scale that the node has only for show.
  float growth = 1;

 private:
  void Draw(DrawList&) override {}

  /// How far it reaches beyond the rectangle.
  Insets reach;
};

}  // namespace qm
