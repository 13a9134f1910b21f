#pragma once

#include "battle/skills/skill_controller.h"
#include "engine/services/sound.h"

namespace qm {

/// What a tank's two skills share: each strengthens the plant for a while, and pushes the enemies around it away.
class TankSkillController : public SkillController {
 public:
  static void Describe(Schema<TankSkillController>& schema);

  void KnockbackEnemy() const;

 protected:
  /// Shows the aura on the plant for that time. It moves with `parent`.
  void ShowAura(Node& parent, float seconds) const;

 private:
  Template auraFx, gustFx;
  Sound auraSfx, gustSfx;
};

class TankDefSkillController final : public TankSkillController {
 public:
  void OnInvokeSkill() override;
  void IncreaseVirtualDefForPlant() const;
};

class TankHpSkillController final : public TankSkillController {
 public:
  void OnInvokeSkill() override;
  /// Raises its maximum health.
  void HealForPlant() const;
};

}  // namespace qm
