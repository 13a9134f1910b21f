#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace qm {

/// The flash and the fanfare with which rewards are unveiled. The effect is gone after half a second of game time.
void PlayRewardBurst(const Template& effect, Vec3 position, const NodeRef& parent, Vec2 scale);

}  // namespace qm
