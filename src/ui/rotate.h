#pragma once

#include "engine/scene/component.h"

namespace qm {

/// Turns its node clockwise, in game time.
class Rotate : public Component {
  void Update() override;
};

}  // namespace qm
