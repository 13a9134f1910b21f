#pragma once

#include "engine/scene/component.h"

namespace qm {

/// Places its node elsewhere while its canvas is narrower than `belowWidth`, in the canvas's own pixels: its `pivot`
/// at the point `anchor` of its parent, moved by `position`. In a wider canvas it stands where its file put it.
///
///     <NarrowPlacement belowWidth="1900" anchor="1 1" pivot="1 1" position="-24 -220"/>
class NarrowPlacement final : public Component {
 public:
  static void Describe(Schema<NarrowPlacement>& schema);

 private:
  struct Placement {
    Rect anchors;
    Vec2 pivot{0.5f};
    Vec2 position{0};
  };

  void OnCreate() override;
  void OnEnable() override { Place(); }
  void LateUpdate() override { Place(); }
  void Place();
  static void Apply(Node& node, const Placement& placement);

  float belowWidth = 0;
  Vec2 anchor{0.5f}, pivot{0.5f}, position{0};
  Placement wide;
  bool narrow = false;
};

}  // namespace qm
