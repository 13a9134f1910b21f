/*
 * Binds a button to one plant and turns a release on it into a use of that plant's skill.
 * SetUpSkillButton has to run first, as it stores the cost and the cooldown and creates the skill
 * that the rest drives. An accepted release starts a routine that invokes the skill at once or,
 * for an aimed one, opens the cancel zone and starts the aiming. During the aiming the skill reads
 * and sets the cancel flag through this button.
 */
#include "battle/skills/skill_button_controller.h"

#include "battle/arena_link.h"
#include "battle/hud/battle_hub_controller.h"
#include "battle/plants/plant_controller.h"
#include "battle/skills/pre_skill_fx_controller.h"
#include "cards/card_parts.h"
#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

/// Lets the release that pressed the button go by, so that it does not also fire the skill.
constexpr float kPressWaitSeconds = 0.02f;

}  // namespace

QM_COMPONENT(SkillButtonController);

void SkillButtonController::Describe(Schema<SkillButtonController>& schema) {
  schema.Field("skillIcon", &SkillButtonController::skillIcon)
      .Field("consumeManaTxt", &SkillButtonController::consumeManaTxt)
      .Field("buffIcon", &SkillButtonController::buffIcon);
  schema.Field("cooldownGo", &SkillButtonController::cooldownGo).Field("lowManaGo", &SkillButtonController::lowManaGo);
  schema.Field("btnSkeletonFx", &SkillButtonController::btnSkeletonFx)
      .Field("cancelBtnSkill", &SkillButtonController::cancelBtnSkill);
}

void SkillButtonController::SetUpSkillButton(Ref<PlantController> boundPlant) {
  plant = std::move(boundPlant);
  HideCancelBtn();
  const SkillData& skill = plant->GetPlantData()->skill;
  // Hides the whole price tag and leaves the skill null, which the tap routine checks for.
  if (!skill.active) return consumeManaTxt->GetNode().Parent()->SetActive(false);

  consumeMana = static_cast<int>(skill.active->manaCost);
  consumeManaTxt->SetText(consumeMana);
  cooldownTime = skill.active->cooldown;
  buffIcon->SetActive(skill.hasUpFromPET);
  SetupSkillIcon(skill.skillId);
  // Has to follow the cost, which the low mana sign is judged by.
  UpdateMana();

  const Template effect = SkillTemplate(skill.skillId);
  // A skill without a template keeps its icon and price, but has nothing to run.
  if (!effect) return;
  skillController = effect.Instantiate<SkillController>(GetNode().Root());
  skillController->SetupData(this, plant, skill);
  // Within an arena, only the skills of players other than 1 are registered.
  if (const Ref<ArenaLink> arena = ArenaLink::Find(); arena && GetPlayerId() != 1) arena->AddPlantSkill(*this);
}

void SkillButtonController::SetupSkillIcon(std::string_view skillId) { ShowIcon(*skillIcon, SkillIcon(skillId)); }

int SkillButtonController::GetPlayerId() const { return plant->GetPlayerID(); }

// Answers false while no plant is bound, so callers may ask before the setup.
bool SkillButtonController::CanUseSkill() const { return plant && plant->CanUseSkill(static_cast<float>(consumeMana)); }

void SkillButtonController::Update() { skillIcon->SetGrey(plant && !plant->IsLive()); }

void SkillButtonController::OnPointerDown(const PointerEvent& /*event*/) { BattleHub().CancelUseSkill(); }

void SkillButtonController::OnPointerUp(const PointerEvent& /*event*/) {
  // The mana test comes first because it also covers a missing plant, which the next test would
  // read through.
  if (CanUseSkill() && plant->IsLive() && !cooldownGo->IsRunning()) ActiveSkill();
}

Routine SkillButtonController::IEOnPointerUp() {
  co_await RealSeconds(kPressWaitSeconds);
  if (!skillController) co_return;
  // A skill that needs no aiming fires here and never opens the cancel zone.
  if (!skillController->IsAoeSkill()) co_return skillController->OnInvokeSkill();
  // Showing a hidden zone clears its flag, so the aiming starts uncancelled.
  EnableCancelBtn();
  co_await RealSeconds(kPressWaitSeconds);
  // Armed only after the second wait, so a pointer that enters the zone before then does not
  // cancel.
  cancelBtnSkill->SetCancelSkill(true);
  skillController->OnActiveSkill();
  ShowSelectSkillFx();
}

void SkillButtonController::CancelSkill() {
  // The flag survives the hiding of the zone, so an aiming under way still finds it at its
  // release; the next showing clears it.
  SetCancel(true);
  btnSkeletonFx->SetActive(false);
  HideCancelBtn();
}

void SkillButtonController::EnableCancelSkill() {
  EnableCancelBtn();
  // Must follow the showing, which would otherwise reset the flag.
  if (skillController && skillController->IsAoeSkill()) cancelBtnSkill->CancelSkill();
}

void SkillButtonController::ShowDoneSkillFx() {
  HideCancelBtn();
  PlayFx("use", {});
}

void SkillButtonController::PlayFx(std::string_view animation, Skeleton::PlayOptions options) {
  btnSkeletonFx->SetActive(true);
  btnSkeletonFx->Play(animation, options);
}

void SkillButtonController::ShowPreSkillFx(int rarity, float time) const {
  // The banner's task is not awaited, so this returns while it is still up.
  BattleHub().GetNode().GetInChildren<PreSkillFxController>()->ShowFx(rarity, time);
}

BattleHubController& SkillButtonController::BattleHub() const { return *GetNode().GetInParents<BattleHubController>(); }

Ref<SkillController> SkillButtonController::GetTankDefSkill(const PlantController& tank) const {
  return plant == &tank ? ReadySkill(SkillKind::TankDef) : nullptr;
}

Ref<SkillController> SkillButtonController::GetTankHpSkill(const PlantController& tank) const {
  return plant == &tank ? ReadySkill(SkillKind::TankHp) : nullptr;
}

Ref<SkillController> SkillButtonController::ReadySkill(SkillKind kind) const {
  if (!skillController || KindOfSkill(skillController->GetSkillData().skillId) != kind) return nullptr;
  // Asks the skill itself about the cooldown, whereas a tap asks the dial.
  return CanUseSkill() && skillController->IsCooldownTimeout() ? skillController : nullptr;
}

}  // namespace qm
