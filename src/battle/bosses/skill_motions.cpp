// Two motions by which a template lets a shot that has no flight of its own fall onto the boss's target.

#include "battle/enemies/enemy_controller.h"
#include "battle/plants/plant_controller.h"
#include "engine/scene/component_registry.h"

namespace qm {

/// Keeps its node at an offset from the target of the enemy that it belongs to, while there is one.
class TargetFollower final : public Component {
 public:
  static void Describe(Schema<TargetFollower>& schema) { schema.Field("offset", &TargetFollower::offset); }

 private:
  void OnCreate() override { enemy = GetNode().GetInParents<EnemyController>(); }

  void LateUpdate() override {
    if (enemy->Target()) GetNode().SetPosition(enemy->Target()->Position() + offset);
  }

  Ref<EnemyController> enemy;
  Vec3 offset{0};
};

/// Moves its node steadily, in units a second.
class Drift final : public Component {
 public:
  static void Describe(Schema<Drift>& schema) { schema.Field("velocity", &Drift::velocity); }

 private:
  void Update() override { GetNode().SetPosition(Position() + velocity * Time::Delta()); }

  Vec3 velocity{0};
};

QM_COMPONENT(TargetFollower);
QM_COMPONENT(Drift);

}  // namespace qm
