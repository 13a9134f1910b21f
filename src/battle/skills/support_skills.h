// The skills that only send a message. The hud hears of the heals, and picks the plants.
#pragma once

#include "battle/skills/skill_controller.h"
#include "engine/services/sound.h"

namespace qm {

/// Heals every plant of its side.
class SupportAllHealController final : public SkillController {
 public:
  static void Describe(Schema<SupportAllHealController>& schema);

  void OnInvokeSkill() override;
  void IncreaseHealForAllPlant() const;

 private:
  Sound healSfx;
};

/// Heals the weakest plant of its side.
class SupportSingleHealController final : public SkillController {
 public:
  static void Describe(Schema<SupportSingleHealController>& schema);

  void OnInvokeSkill() override;
  void IncreaseHealFor1Plant(PlantController& patient) const;
  /// Heals that plant and pays, without the announcement or a cooldown.
  void AutoUseSkill(PlantController& targetPlant) const;

 private:
  Sound healSfx;
};

/// Announces a flow of mana. No skill id stands for it, and nothing in a battle listens.
class FarmRegenManaController final : public SkillController {
 public:
  static void Describe(Schema<FarmRegenManaController>& schema);

  void OnPreSkill() override;
  void OnInvokeSkill() override;
  void PlaySkill() const;

 private:
  Template regenManaFx;
};

}  // namespace qm
