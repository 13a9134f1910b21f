#pragma once

#include "battle/plants/plant_controller.h"

namespace qm {

/// A plant that shoots with its two hands in turn, towards whichever side its target is on.
class Plant2Hand : public PlantController {
 public:
  static void Describe(Schema<Plant2Hand>& schema);

  void PlayAttackAnimation() override;
  void ShootBullet() override;

 protected:
  void OnCompleteAnimation(const std::string& animationName) override;

 private:
  bool UsesSecondHand() const { return atkCount % 2 == 1; }

  Ref<Node> shotPosition2;
  /// Completed attack animations.
  int atkCount = 0;
};

}  // namespace qm
