#pragma once

#include "engine/ui/hit_area.h"

namespace qm {

/// Darkens its rectangle and blocks the pointer, but for a cut-out that follows another node.
class DimLayer : public HitShape {
 public:
  static void Describe(Schema<DimLayer>& schema);
  DimLayer();

  /// Null closes the cut-out, and so does hiding that node.
  void SetCutOut(const NodeRef& node) { cutOut = node; }
  bool Covers(Vec2 point) const override;

 private:
  void Draw(DrawList& list) override;
  std::optional<Rect> Hole() const;

  Ref<Node> cutOut;
  float cornerRadius = 26;
};

}  // namespace qm
