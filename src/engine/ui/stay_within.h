#pragma once

#include "engine/scene/component.h"

namespace qm {

/// Keeps its node no wider than its parent, less `margin` on either side, and gives it back the width that it was
/// given once there is room again. For a panel whose contents hold to its edges, in a window narrower than the design.
class StayWithin final : public Component {
 public:
  static void Describe(Schema<StayWithin>& schema);

 private:
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();

  float margin = 32;
  /// The width that it was given, and the width that it has been narrowed to.
  float wanted = 0, applied = -1;
};

}  // namespace qm
