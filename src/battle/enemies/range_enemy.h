#pragma once

#include "battle/enemies/enemy_controller.h"

namespace qm {

/// An enemy that shoots at its attack event instead of striking.
class RangeEnemy : public EnemyController {
 public:
  static void Describe(Schema<RangeEnemy>& schema);

  void Attack() override;

 private:
  Ref<Node> shotPosition;
  Template bullet;
};

}  // namespace qm
