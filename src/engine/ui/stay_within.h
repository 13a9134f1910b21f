#pragma once

#include "engine/scene/component.h"

namespace qm {

/// Keeps its node no wider than its parent, less `margin` on either side, and gives it back the width that it was
/// given once there is room again. For a panel whose contents hold to its edges, in a window narrower than the design.
/// With `slide`, it also moves sideways as far as it must to lie within those margins, and back as room returns: for a
/// bubble placed beside what it points at.
class StayWithin final : public Component {
 public:
  static void Describe(Schema<StayWithin>& schema);

 private:
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();
  void Slide();

  float margin = 32;
  bool slide = false;
  /// The width that it was given, and the width that it has been narrowed to.
  float wanted = 0, applied = -1;
  /// The same for where it stands across.
  float wantedX = 0, appliedX = 0;
};

}  // namespace qm
