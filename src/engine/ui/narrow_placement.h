#pragma once

#include "engine/scene/component.h"

namespace qm {

/// Places or sizes its node otherwise while its canvas is narrower than `belowWidth`, in the canvas's own pixels:
/// its `pivot` at the point `anchor` of its parent, moved by `position`, at `size` and `scale`. What it leaves out
/// stays as the file put it, so that a child of a row may change only its size. In a wider canvas it stands where its
/// file put it.
///
///     <NarrowPlacement belowWidth="1900" anchor="1 1" pivot="1 1" position="-24 -220"/>
///     <NarrowPlacement belowWidth="1900" size="300 80"/>
class NarrowPlacement final : public Component {
 public:
  static void Describe(Schema<NarrowPlacement>& schema);

 private:
  void OnCreate() override;
  void OnEnable() override { Place(); }
  void LateUpdate() override { Place(); }
  void Place();

  float belowWidth = 0;
  std::optional<Vec2> anchor, pivot, position, size, scale;
  /// As the file put it.
  Rect wideAnchors;
  Vec2 widePivot{0.5f}, widePosition{0}, wideSizeDelta{0}, wideScale{1};
  bool narrow = false;
};

}  // namespace qm
