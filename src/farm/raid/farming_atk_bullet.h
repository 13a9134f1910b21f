#pragma once

#include "engine/scene/template.h"
#include "engine/services/sound.h"
#include "farm/slots/farming_slot_controller.h"

namespace qm {

/// A raid's projectile: it falls onto a slot and bursts there, on a shield held above the slot when there is one. It
/// comes from the pool and goes back to it when it has burst.
class FarmingAtkBullet : public Component, public AttackBullet {
 public:
  static void Describe(Schema<FarmingAtkBullet>& schema);

  void InitTarget(Vec3 target, bool shield);
  void Fly(Vec3 target, bool shield) override { InitTarget(target, shield); }

 private:
  Routine FlyTo(Vec3 target);

  Template exploseFx, shieldFx;
  Sound atkAudio, shieldAudio;
  bool hasShield = false;
};

}  // namespace qm
