#pragma once

#include "engine/animation/tween.h"

namespace qm {

class BladeController;
class Image;

/// Arms the lane battle's blade, under a tint over the farm, while zombies are about: for 120 s after the latest
/// release, or until the last zombie has gone.
class FarmBladeController : public Component {
 public:
  static void Describe(Schema<FarmBladeController>& schema);

  static constexpr int kHitDamage = 1;
  static constexpr float kBladeSeconds = 120;

  void TurnBladeOn();
  void TurnBladeOff();
  void EnableSceneFx();
  void DisableSceneFx();

 private:
  void OnCreate() override;
  Routine StartUseBlade();

  Ref<BladeController> blade;
  Ref<Image> zombieFx;
  RoutineHandle useBlade;
  Tween tint;
  /// What the overlay is drawn with when it appears.
  Color fromColor = kClear;
};

}  // namespace qm
