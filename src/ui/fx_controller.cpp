/*
 * Particles stopping and the animation completing both lead to `ReturnIfPlayedOut`, which lets the
 * later of the two despawn the effect.
 */
#include "ui/fx_controller.h"

#include "core/smart_pool.h"
#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(FxController);

void FxController::OnCreate() {
  particles = Get<Particles>();
  skeleton = GetNode().GetInChildren<Skeleton>();
  if (particles) particles->onStopped.Connect(this, &FxController::ReturnIfPlayedOut);
  if (!skeleton) return;
  skeleton->onComplete.Connect(this, [this](const std::string&) {
    if (PlaysOneShot()) ReturnIfPlayedOut();
  });
}

void FxController::OnEnable() {
  // A pooled copy comes back with its animation already played, so it is started again by name.
  if (PlaysOneShot()) skeleton->Play(skeleton->Current().Name());
}

bool FxController::PlaysOneShot() const {
  return skeleton && !skeleton->Current().Name().empty() && !skeleton->Current().Loops();
}

void FxController::ReturnIfPlayedOut() {
  if (particles && particles->IsPlaying()) return;
  // A looping or absent animation does not hold the effect back; the particles alone decide then.
  if (PlaysOneShot() && !skeleton->Current().Finished()) return;
  Pools().Despawn(this);
}

}  // namespace qm
