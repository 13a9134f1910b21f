#pragma once

#include "battle/combat/bullet.h"
#include "engine/base/signal.h"

namespace qm {

class PlantController;

/// Stops the enemies' shots at one plant. Its collider, on its node or below it, is tagged `kTag`.
class PlantShield {
 public:
  static constexpr char kTag[] = "shield";

  virtual bool IsShieldOfPlant(std::string_view plantId) const = 0;

 protected:
  ~PlantShield() = default;
};

/// The shot of a ranged enemy or a boss. It flies to where its plant stood at the launch and hurts that plant, wherever
/// it is by then, unless the plant has died or its shield is in the way. Its art is drawn pointing left.
class EnemyBullet : public Bullet {
 public:
  /// `callback` runs after a hit, and may be empty.
  void Setupdata(Ref<PlantController> plant, int damage, int speed, Action callback = {});
  void HandleCollision(const Action& callBack);

 private:
  void OnTouch(Collider& other) override;
  bool Touches(const Collider& other) const override { return other.HasTag(PlantShield::kTag); }
  Routine FlyToTarget(Action callback);
  bool IsTargetAlive() const;

  Ref<PlantController> target;
};

}  // namespace qm
