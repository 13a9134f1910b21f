#pragma once

#include "battle/leaves/booster.h"
#include "engine/animation/tween.h"
#include "engine/services/sound.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/guards.h"

namespace qm {

class BladeController;

/// The booster that arms the blade, for a while, with a share of the living plants' attack. Its cooldown is only shown:
/// the leaves alone decide when it can be used again.
class AngryModeController : public Booster {
 public:
  static void Describe(Schema<AngryModeController>& schema);

  void SetupData(std::shared_ptr<BoosterData> data) override;
  void UpdateLeaf(int quantity) override;
  void UseBooster() override;
  bool CanUseBooster() const { return boosterData && leafQuantity >= boosterData->leaf; }

 private:
  void OnStart() override;
  void OnClickUseBooster();
  Routine StartUseBooster(float time);
  void EnableSceneFx();
  void DisableSceneFx();
  void StartCooldown();
  /// Counts the cooldown down on the button, in real time.
  Routine CalculateEffectTime(float time);

  Ref<BladeController> blade;
  /// Dims the button while the leaves are short.
  Ref<Node> blur;
  Ref<Node> useBoosterFx;
  Ref<Image> sceneFx, cooldownImg;
  /// Its parent is its frame.
  Ref<Text> effectTimeTxt;
  Sound activeBoosterSfx;

  bool isUsingBooster = false;
  TapGuard clickGuard{0.5};
  Tween scenePulse;
  Color sceneColor = kWhite;
  RoutineHandle countdown;
};

}  // namespace qm
