#pragma once

#include "battle/combat/bullet.h"
#include "battle/skills/skill_hit.h"

namespace qm {

/// One use of an aimed skill, on its way.
struct SkillShot {
  Vec2 targetPos{0};
  SkillHit hit;
  /// How many of the enemies around its target a bouncing shot looks at.
  int bounceNumber = 0;
};

/// The shot of an aimed skill. It flies over everything to its point, where a subclass takes over.
class SkillBullet : public Bullet {
 public:
  void Setupdata(const SkillShot& value);

 protected:
  /// Ends by going back to the pool.
  virtual Routine Arrive() = 0;

  SkillShot shot;

 private:
  Routine Travel();
};

}  // namespace qm
