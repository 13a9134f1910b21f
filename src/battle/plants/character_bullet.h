#pragma once

#include "battle/combat/bullet.h"

namespace qm {

class EnemyController;

/// A plant's ordinary shot. It flies straight at the point where its target was, and hits the first enemy on its way.
class CharacterBullet : public Bullet {
 public:
  struct Shot {
    int playerId = 0;
    int damage = 0;
    int speed = 0;
    bool ignoreDef = false;
    /// Dealt in place of `damage` when it is above 0.
    int criticalDmg = 0;
    /// Both hear what the enemy took after its defence; the second only for a plain hit.
    std::function<void(int)> lifeStealCallback, dmgTrackingCallback;
  };

  /// Launches a bullet that has just been taken from the pool.
  void Setupdata(const EnemyController& target, Shot shot);

 private:
  void OnTouch(Collider& other) override;
  bool Touches(const Collider& other) const override;

  std::function<void(int)> lifeStealCallback, dmgTrackingCallback;
};

}  // namespace qm
