/*
 * Puts skill records on screen. The plant widgets set their own icon and pass the active or
 * passive record on to a SkillTooltipController, which holds the texts until a tap opens its
 * panel. The pet widgets share PetSkillUI::ShowSkill, which prints either the record's own
 * description or the sentence that PetSkillText builds with the help of kSkillNumbers. SelectSkill
 * stands apart: it marks a chosen ActiveSkillUI and keeps a count beside it.
 */
#include "cards/skill_widgets.h"

#include <algorithm>

#include "cards/card_parts.h"
#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace qm {

QM_COMPONENT(SkillTooltipController);
QM_COMPONENT(ActiveSkillUI);
QM_COMPONENT(PassiveSkillUI);
QM_COMPONENT(ActivePetSkillUI);
QM_COMPONENT(PassivePetSkillUI);
QM_COMPONENT(SelectSkill);
QM_COMPONENT(FocusSkillController);

void SkillTooltipController::Describe(Schema<SkillTooltipController>& schema) {
  schema.Field("tooltipPanel", &SkillTooltipController::tooltipPanel)
      .Field("skillNameTxt", &SkillTooltipController::skillNameTxt)
      .Field("descriptionTxt", &SkillTooltipController::descriptionTxt)
      .Field("manaTxt", &SkillTooltipController::manaTxt)
      .Field("cooldownTxt", &SkillTooltipController::cooldownTxt)
      .Handler("OnClickTooltip", &SkillTooltipController::OnClickTooltip);
}

void SkillTooltipController::InitActiveTooltip(const BaseActiveSkillData* skill) {
  if (!skill) return;
  ShowTexts(*skill);
  manaTxt->SetText(fmt::to_string(skill->manaCost));
  cooldownTxt->SetText(fmt::to_string(skill->cooldown));
}

void SkillTooltipController::InitPassiveTooltip(const BasePassiveSkillData* skill) {
  if (!skill) return;
  ShowTexts(*skill);
  // Hides the parent of each number rather than the text alone, so that anything else in its row
  // goes too.
  for (const Ref<Text>& number : {manaTxt, cooldownTxt}) number->GetNode().Parent()->SetActive(false);
}

void SkillTooltipController::ShowTexts(const BaseSkillData& skill) {
  skillNameTxt->SetText(skill.name);
  descriptionTxt->SetText(skill.description);
}

// A quick tap is pressed and released in one frame, and must not close what it has just opened.
void SkillTooltipController::Update() {
  // The order of this and the click handler within a frame does not matter. If this runs first,
  // the panel closes and the handler opens it again; if the handler runs first, openedInFrame
  // equals the current frame and the panel stays.
  if (Input::PointerPressed() && Time::Frame() != openedInFrame) tooltipPanel->SetActive(false);
}

void SkillTooltipController::OnClickTooltip() {
  tooltipPanel->SetActive(true);
  openedInFrame = Time::Frame();
}

void ActiveSkillUI::Describe(Schema<ActiveSkillUI>& schema) {
  schema.Field("icon", &ActiveSkillUI::icon)
      .Field("manaCost", &ActiveSkillUI::manaCost)
      .Field("arrowUp", &ActiveSkillUI::arrowUp)
      .Field("tooltip", &ActiveSkillUI::tooltip);
}

void ActiveSkillUI::InitSkill(const SkillData& skill) {
  // The mana cost below is read through this pointer, so a plant without an active skill must
  // leave here.
  if (!skill.active) return;
  ShowIcon(*icon, SkillIcon(skill.skillId));
  manaCost->SetText(fmt::to_string(skill.active->manaCost));
  tooltip->InitActiveTooltip(skill.active.get());
  arrowUp->SetActive(skill.hasUpFromPET);
}

void PassiveSkillUI::Describe(Schema<PassiveSkillUI>& schema) {
  schema.Field("icon", &PassiveSkillUI::icon).Field("tooltip", &PassiveSkillUI::tooltip);
}

void PassiveSkillUI::InitSkill(const SkillData& skill) {
  // The icon is set without a look at skill.passive; when that is null, only the tooltip stays as
  // it was.
  ShowIcon(*icon, PassiveSkillIcon(skill.skillId));
  tooltip->InitPassiveTooltip(skill.passive.get());
}

void PetSkillUI::Describe(Schema<PetSkillUI>& schema) {
  schema.Field("icon", &PetSkillUI::icon).Field("descriptionTxt", &PetSkillUI::descriptionTxt);
}

// The fields are private to PetSkillUI, so they are registered through its own schema.
void ActivePetSkillUI::Describe(Schema<ActivePetSkillUI>& schema) { schema.Base<PetSkillUI>(); }
void PassivePetSkillUI::Describe(Schema<PassivePetSkillUI>& schema) { schema.Base<PetSkillUI>(); }

void PetSkillUI::ShowSkill(const PetBaseSkillData& skillData, std::optional<std::string> description) {
  // An id of 0 stands for no skill, and the widget keeps whatever it showed before.
  if (skillData.skillId == 0) return;
  ShowIcon(*icon, PetSkillIcon(skillData.Type()));
  // An absent description, not an empty one, selects the record's own text.
  descriptionTxt->SetText(description ? std::move(*description) : std::string(skillData.description));
}

void ActivePetSkillUI::InitSkill(const ActivePetSkillData& skillData, int star) {
  ShowSkill(skillData, PetSkillText(skillData, star));
}

namespace {

/// The numbers of a kind of skill, in the order in which its words name them; a skill of one number has no second.
struct SkillNumbers {
  PetSkillEnum type;
  float ActivePetSkillData::* first;
  // Null marks a skill of one number; PetSkillText tests for it before it reads the field.
  float ActivePetSkillData::* second = nullptr;
};

using Skill = ActivePetSkillData;
// Rows are found by type, so their order is free. A new row also needs its text in the "Menu"
// table, or the sentence has no words to put the numbers in.
constexpr SkillNumbers kSkillNumbers[] = {
    {PetSkillEnum::Stun_Farm_PetSkill, &Skill::pvpstun},
    {PetSkillEnum::Counter_Farm_PetSkill, &Skill::counter},
    {PetSkillEnum::BuffAtk_Dps_PetSkill, &Skill::atkbuff, &Skill::atkbufftime},
    {PetSkillEnum::BuffAs_Dps_PetSkill, &Skill::asbuff, &Skill::asbufftime},
    {PetSkillEnum::BuffBrain_Dps_PetSkill, &Skill::brainbuff},
    {PetSkillEnum::BuffDef_Tank_PetSkill, &Skill::defbuff, &Skill::defbufftime},
    {PetSkillEnum::BuffHp_Tank_PetSkill, &Skill::hpbuff, &Skill::hpbufftime},
    {PetSkillEnum::LivingWall_Tank_PetSkill, &Skill::shield},
    {PetSkillEnum::Untouchable_Sp_PetSkill, &Skill::untouch},
    {PetSkillEnum::DebuffDef_Sp_PetSkill, &Skill::defdebuff, &Skill::defdebufftime},
    {PetSkillEnum::DebuffHeal_Sp_PetSkill, &Skill::hpdebuff, &Skill::hpdebufftime},
};

}  // namespace

std::string PetSkillText(const ActivePetSkillData& skill, int star) {
  const auto numbers = std::ranges::find(kSkillNumbers, skill.Type(), &SkillNumbers::type);
  if (numbers == std::ranges::end(kSkillNumbers)) return skill.description;
  // Reads a number through its member pointer. A null pointer gives an empty string, so Localize
  // gets two arguments in either case.
  const auto number = [&](float ActivePetSkillData::* field) { return field ? FormatAmount(skill.*field) : ""; };
  // The enumerator's numeric value is part of the key: a type of value 3 looks up pet_skill_3.
  // Renumbering the enum would therefore pair skills with the wrong words.
  const std::string what = Localize("Menu", fmt::format("pet_skill_{}", static_cast<int>(skill.Type())),
                                    number(numbers->first), number(numbers->second));
  // Just a star of exactly 1 takes the singular text; a star of 3 takes the plural one and passes
  // 3 as its number.
  const std::string uses = star == 1 ? Localize("Menu", "pet_skill_use") : Localize("Menu", "pet_skill_uses", star);
  return fmt::format("{} {}", what, uses);
}

void SelectSkill::Describe(Schema<SelectSkill>& schema) {
  schema.Field("iconSelect", &SelectSkill::iconSelect)
      .Field("useGroup", &SelectSkill::useGroup)
      .Field("countText", &SelectSkill::countText);
  schema.Handler("Select", &SelectSkill::Select).Handler("EditCount", &SelectSkill::EditCount);
}

void SelectSkill::Select(const Ref<ActiveSkillUI>& skillUI) {
  iconSelect->SetPosition(skillUI->Position());
  // The group follows the skill sideways only: it takes the skill's x and keeps its own y.
  useGroup->SetPosition(Vec2(skillUI->Position().x, useGroup->Position().y));
  count = kFirstCount;
  countText->SetText(count);
}

void SelectSkill::EditCount(int extra) {
  // In steps of one the count stops at 0: from 1, a step of -1 gives 0, and the next is ignored.
  if (extra == 0 || (extra < 0 && count <= 0)) return;
  count += extra;
  countText->SetText(count);
}

void FocusSkillController::Describe(Schema<FocusSkillController>& schema) {
  schema.Field("mask", &FocusSkillController::mask);
}

}  // namespace qm
