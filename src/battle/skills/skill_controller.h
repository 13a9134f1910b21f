#pragma once

#include "data/records/plants/skill_data.h"
#include "engine/scene/template.h"

namespace qm {

class PlantController;
class SkillButtonController;

/// The base of every plant's active skill: what a use costs and how it is announced. Its button makes it from
/// templates/battle/skills/<id>, and it lives until the scene ends. It tests neither mana nor cooldown; whoever invokes
/// it has done that.
class SkillController : public Component {
 public:
  /// The record must have an active skill.
  virtual void SetupData(Ref<SkillButtonController> button, Ref<PlantController> caster, const SkillData& data);

  /// The plant's flourish, and a moment later the banner.
  virtual void OnPreSkill();
  /// Uses the skill: announces it, starts the cooldown and pays. A subclass then adds its effect.
  virtual void OnInvokeSkill();
  /// Begins the aiming.
  virtual void OnActiveSkill() { isActiveSkill = true; }
  virtual void OnCancelSkill();

  /// Whether it is aimed at a point of the field.
  virtual bool IsAoeSkill() const { return false; }
  /// Whether the aiming is under way.
  bool IsActiveSkill() const { return isActiveSkill; }
  void SetActiveSkill(bool value) { isActiveSkill = value; }
  /// The start of the scene counts as a use.
  bool IsCooldownTimeout() const;
  const SkillData& GetSkillData() const { return skillData; }
  const Ref<PlantController>& GetPlant() const { return plant; }

 protected:
  const BaseActiveSkillData& Numbers() const { return *skillData.active; }
  int ManaCost() const { return static_cast<int>(Numbers().manaCost); }

  Ref<SkillButtonController> skillBtn;
  Ref<PlantController> plant;

 private:
  Task<> ShowBanner();

  SkillData skillData;
  /// In game seconds since the scene started.
  double lastUse = 0;
  bool isActiveSkill = false;
};

}  // namespace qm
