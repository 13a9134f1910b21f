/*
 * Sets the scale on each spawn, since callers differ in it, and schedules the end of the effect at
 * once, so they have nothing to clean up.
 */
#include "menu/results/reward_burst.h"

#include "core/audio_controller.h"
#include "core/smart_pool.h"

namespace qm {

void PlayRewardBurst(const Template& effect, Vec3 position, const NodeRef& parent, Vec2 scale) {
  constexpr float kLifetime = 0.5f;
  const Ref<Node> burst = Pools().Spawn(effect, position, 0, parent);
  burst->SetScale(scale);
  burst->Destroy(kLifetime);
  Audio().PlayOpenRewardAudio();
}

}  // namespace qm
