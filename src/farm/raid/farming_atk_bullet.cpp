/*
 * Flies a pooled projectile to its target, one step a frame, then spawns a burst and returns
 * itself to the pool. InitTarget must set hasShield before the routine starts, since the routine
 * reads it for both the goal's height and the effect.
 */
#include "farm/raid/farming_atk_bullet.h"

#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr float kSpeed = 40;
constexpr float kArrival = 0.3f;
constexpr float kShieldHeight = 1;
constexpr double kBurstPause = 0.1;

}  // namespace

QM_COMPONENT(FarmingAtkBullet);

void FarmingAtkBullet::Describe(Schema<FarmingAtkBullet>& schema) {
  schema.Field("exploseFx", &FarmingAtkBullet::exploseFx).Field("shieldFx", &FarmingAtkBullet::shieldFx);
  schema.Field("atkAudio", &FarmingAtkBullet::atkAudio).Field("shieldAudio", &FarmingAtkBullet::shieldAudio);
}

void FarmingAtkBullet::InitTarget(Vec3 target, bool shield) {
  hasShield = shield;
  Audio().PlaySfx(atkAudio);
  StartRoutine(FlyTo(target));
}

Routine FarmingAtkBullet::FlyTo(Vec3 target) {
  if (hasShield) target.y += kShieldHeight;
  const Vec2 goal(target);
  while (glm::distance(Vec2(Position()), goal) > kArrival) {
    const Vec2 here(Position());
    // Capped at the distance left, so it can't overshoot: a 0.05 s frame allows 2 units, but with
    // 1.5 left it moves 1.5.
    const float step = std::min(kSpeed * Time::Delta(), glm::distance(here, goal));
    GetNode().SetPosition(Vec3{here + glm::normalize(goal - here) * step, 0});
    co_await NextFrame();
  }
  co_await Seconds(kBurstPause);
  if (hasShield) {
    // Takes off the height added to the goal, so the effect sits at the slot.
    Pools().Spawn(shieldFx, Position() - Vec3{0, kShieldHeight, 0});
    Audio().PlaySfx(shieldAudio);
  } else {
    Pools().Spawn(exploseFx, Position());
  }
  Pools().Despawn(GetNode());
}

}  // namespace qm
