#pragma once

#include <functional>

namespace qm {

struct HitFlags {
  bool ignoreDef = false;
  /// Only picks the larger damage number.
  bool isCritical = false;
};

/// Is given the damage that a hit did after defence.
using DamageCallback = std::function<void(int damage)>;

/// An enemy as whatever strikes it sees it, in a battle or outside one.
class Damageable {
 public:
  /// `callback` hears of the damage before it is dealt and `dmgTrackingCallback` after; either may be empty.
  virtual void TakeDamage(int damage, HitFlags flags, const DamageCallback& callback,
                          const DamageCallback& dmgTrackingCallback) = 0;

 protected:
  ~Damageable() = default;
};

}  // namespace qm
