#pragma once

#include "engine/draw/particles.h"
#include "engine/skeleton/skeleton.h"

namespace qm {

/// Returns a pooled effect to the pool when it has played out: when the particles on its node have stopped and its
/// skeleton's one-shot animation has completed. It needs only one of the two, and the skeleton may lie further down.
/// Each spawn plays the effect from the start.
class FxController : public Component {
  void OnCreate() override;
  void OnEnable() override;
  void ReturnIfPlayedOut();
  bool PlaysOneShot() const;

  Ref<Particles> particles;
  Ref<Skeleton> skeleton;
};

}  // namespace qm
