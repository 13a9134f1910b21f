#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

/// A mana bar that keeps its own count. Of its two fills one jumps to a new amount and the other follows in a second,
/// which shows what was spent or gained.
class ManaController : public Component {
 public:
  static void Describe(Schema<ManaController>& schema);

  /// These three set the cap and fill the bar.
  void SetupMana(float manaAmount);
  void IncreaseBaseManaPercent(float percent) { SetupMana(maxMana + PercentOfCap(percent)); }
  void IncreaseBaseMana(int baseMana) { SetupMana(maxMana + static_cast<float>(baseMana)); }

  float GetCurrentMana() const { return currentMana; }
  /// From 0 to 1.
  float GetManaPercent() const { return currentMana / maxMana; }
  bool IsFullMana() const { return currentMana >= maxMana; }

  void SpentMana(float manaAmount);
  void RegenMana(float manaAmount);
  void ManaRecoveryInTime(float manaPercent) { RegenMana(PercentOfCap(manaPercent)); }
  /// Raises the amount of each tick, and starts one more round of ticks a second apart.
  void RegenManaEverySeconds(float manaPercent);
  /// Raises the amount of each tick for that time, by that much in all.
  void RegenManaInSecond(float manaPercent, float time);

  void HandleManaBar(float value);
  void HandleVirtualManaBar(float value);
  void UpdateManaTxt();

 private:
  float PercentOfCap(float percent) const { return maxMana * percent / 100; }
  void Change(float by, Image& leading, void (ManaController::*showFollowing)(float));
  Routine Regenerate();
  Routine RaiseRegeneration(float amount, float seconds);

  Ref<Image> manaImg, virtualManaImg;
  Ref<Text> manaText;
  Ref<Node> fullManaFx;

  float currentMana = 0;
  float maxMana = 0;
  float regenManaAmount = 0;
};

}  // namespace qm
