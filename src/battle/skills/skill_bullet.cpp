/*
 * Stores the shot, turns the bullet towards its point and flies it there, then waits for the
 * subclass's arrival.
 */
#include "battle/skills/skill_bullet.h"

namespace qm {
namespace {

constexpr float kSpeed = 20;

}  // namespace

void SkillBullet::Setupdata(const SkillShot& value) {
  shot = value;
  PointAlong(shot.targetPos - Vec2(Position()));
  StartRoutine(Travel());
}

Routine SkillBullet::Travel() {
  co_await FlyTo(shot.targetPos, kSpeed);
  co_await Arrive();
}

}  // namespace qm
