#pragma once

#include <optional>

#include "engine/contacts/collider.h"

namespace qm {

class EnemyController;

/// What a skill does to an enemy that it reaches. It is never critical, and the enemy's defence counts.
struct SkillHit {
  /// Stuns, hurts and slows, in that order.
  void Strike(EnemyController& enemy) const;

  int damage = 0;
  /// In seconds; unset for a skill that does not do that.
  std::optional<float> stunTime, slowTime;
};

/// The enemy that a collider belongs to, or null.
Ref<EnemyController> EnemyOf(const Collider& collider);

}  // namespace qm
