// How the menus show the skills of plants and pets.
#pragma once

#include <optional>
#include <string>

#include "data/records/plants/pet_skill_data.h"
#include "data/records/plants/skill_data.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Text;

/// Tells of a skill when its icon is tapped, until the next press anywhere.
class SkillTooltipController : public Component {
 public:
  static void Describe(Schema<SkillTooltipController>& schema);

  // Without a skill these change nothing.
  void InitActiveTooltip(const BaseActiveSkillData* skill);
  /// Hides the mana and the cooldown for good.
  void InitPassiveTooltip(const BasePassiveSkillData* skill);

  void OnClickTooltip();

 private:
  void Update() override;
  void ShowTexts(const BaseSkillData& skill);

  Ref<Node> tooltipPanel;
  Ref<Text> skillNameTxt, descriptionTxt;
  /// Each lies in a row of its own.
  Ref<Text> manaTxt, cooldownTxt;
  int64_t openedInFrame = 0;
};

/// A plant's active skill: the template cards/active_skill.
class ActiveSkillUI : public Component {
 public:
  static void Describe(Schema<ActiveSkillUI>& schema);

  /// Changes nothing for a plant without one.
  void InitSkill(const SkillData& skill);

 private:
  Ref<Image> icon;
  Ref<Text> manaCost;
  Ref<Node> arrowUp;
  Ref<SkillTooltipController> tooltip;
};

/// A plant's passive skill: the template cards/passive_skill.
class PassiveSkillUI : public Component {
 public:
  static void Describe(Schema<PassiveSkillUI>& schema);

  void InitSkill(const SkillData& skill);

 private:
  Ref<Image> icon;
  Ref<SkillTooltipController> tooltip;
};

/// What the two skill widgets of a pet share.
class PetSkillUI : public Component {
 public:
  static void Describe(Schema<PetSkillUI>& schema);

 protected:
  /// Changes nothing for a pet without that skill. The skill's own description unless another is given.
  void ShowSkill(const PetBaseSkillData& skillData, std::optional<std::string> description = {});

 private:
  Ref<Image> icon;
  Ref<Text> descriptionTxt;
};

/// A pet's active skill: the template cards/active_pet_skill.
class ActivePetSkillUI : public PetSkillUI {
 public:
  static void Describe(Schema<ActivePetSkillUI>& schema);

  void InitSkill(const ActivePetSkillData& skillData) { ShowSkill(skillData); }
  /// Tells of the skill from its numbers and of the uses that a pet of that star has in a battle.
  void InitSkill(const ActivePetSkillData& skillData, int star);
};

/// An active pet skill in words: what its numbers do, then how often a pet of that star may use it in a battle. The
/// server's own description for a skill of a kind that has no words here.
std::string PetSkillText(const ActivePetSkillData& skill, int star);

/// A pet's passive skill: the template cards/passive_pet_skill.
class PassivePetSkillUI : public PetSkillUI {
 public:
  static void Describe(Schema<PassivePetSkillUI>& schema);

  void InitSkill(const PassivePetSkillData& skillData) { ShowSkill(skillData); }
};

/// A strip from which a skill and a count are picked.
class SelectSkill : public Component {
 public:
  static void Describe(Schema<SelectSkill>& schema);

  /// Marks that skill, and starts the count afresh.
  void Select(const Ref<ActiveSkillUI>& skillUI);
  /// Steps down only from above 0.
  void EditCount(int extra);

 private:
  static constexpr int kFirstCount = 15;

  Ref<Node> iconSelect, useGroup;
  Ref<Text> countText;
  int count = kFirstCount;
};

/// A spotlight on a skill.
class FocusSkillController : public Component {
 public:
  static void Describe(Schema<FocusSkillController>& schema);

  void InitPanel(Vec3 position) { mask->SetPosition(position); }

 private:
  Ref<Node> mask;
};

}  // namespace qm
