#include "engine/skeleton/cross_fade.h"

namespace qm {

void CrossFade::Begin(Pose::Moment last, const SkeletonAnimation* next, float seconds) {
  // A loop that is started again as it wraps makes no jump, and a fade would make it limp.
  if (!last.animation || (last.animation == next && last.time < seconds)) return;
  // An animation that is cut off before it has faded in was hardly seen: what shows is still the pose before it.
  if (Share() <= 0.5f) from = last;
  duration = left = seconds;
}

void CrossFade::Advance(float seconds) { left = std::max(left - seconds, 0.f); }

}  // namespace qm
