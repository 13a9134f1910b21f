#pragma once

#include "engine/skeleton/pose.h"

namespace qm {

/// The pose at which an animation was cut off, melting into the animation that has replaced it.
class CrossFade {
 public:
  /// For the moment at which `next` replaces what was at `last`. With no seconds there is no fade.
  void Begin(Pose::Moment last, const SkeletonAnimation* next, float seconds);
  void Advance(float seconds);

  const Pose::Moment& From() const { return from; }
  /// How much of that pose is left, from 1 down to 0.
  float Share() const { return left > 0 ? left / duration : 0; }

 private:
  Pose::Moment from;
  float duration = 0, left = 0;
};

}  // namespace qm
