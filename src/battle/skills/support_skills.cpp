/*
 * Turns a use of these skills into a message on the bus, after the base class has announced it and
 * charged for it. The messages carry the caster's player id, so that a listener can tell the sides
 * apart, along with the figures of the effect. For the single heal, the healing itself is done by
 * separate public methods that take the chosen plant.
 */
#include "battle/skills/support_skills.h"

#include "battle/plants/plant_controller.h"
#include "core/audio_controller.h"
#include "core/message_manager.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr float kRegenManaFxSeconds = 0.5f;

}  // namespace

QM_COMPONENT(SupportAllHealController);
QM_COMPONENT(SupportSingleHealController);
QM_COMPONENT(FarmRegenManaController);

void SupportAllHealController::Describe(Schema<SupportAllHealController>& schema) {
  schema.Field("healSfx", &SupportAllHealController::healSfx);
}

void SupportAllHealController::OnInvokeSkill() {
  SkillController::OnInvokeSkill();
  // The base call has already taken the mana and started the cooldown, so a caster that is no
  // longer alive pays but heals nobody.
  if (plant->IsLive()) IncreaseHealForAllPlant();
}

void SupportAllHealController::IncreaseHealForAllPlant() const {
  Audio().PlaySfx(healSfx);
  Bus().SendMessage(ObserverMessageType::OnUseSkill_HealAll, {plant->GetPlayerID(), plant->GetTeamHealingStats()});
}

void SupportSingleHealController::Describe(Schema<SupportSingleHealController>& schema) {
  schema.Field("healSfx", &SupportSingleHealController::healSfx);
}

void SupportSingleHealController::OnInvokeSkill() {
  SkillController::OnInvokeSkill();
  if (!plant->IsLive()) return;
  Bus().SendMessage(ObserverMessageType::OnUseSkill_HealSingle, {plant->GetPlayerID(), plant->GetSingleHealingStats()});
}

void SupportSingleHealController::IncreaseHealFor1Plant(PlantController& patient) const {
  // The percentage comes from this skill's record, not from the patient's.
  patient.OnHealingWithPercent(Numbers().singleHealing);
}

void SupportSingleHealController::AutoUseSkill(PlantController& targetPlant) const {
  Audio().PlaySfx(healSfx);
  IncreaseHealFor1Plant(targetPlant);
  // Two plants are involved: the target is healed, while the caster pays. Neither mana nor life is
  // tested here, so the caller must do that first.
  plant->ConsumeMana(ManaCost());
}

void FarmRegenManaController::Describe(Schema<FarmRegenManaController>& schema) {
  schema.Field("regenManaFx", &FarmRegenManaController::regenManaFx);
}

// The base OnInvokeSkill calls this through the virtual OnPreSkill, so the flow appears before the
// mana is paid.
void FarmRegenManaController::OnPreSkill() {
  const Ref<Node> flow = regenManaFx.Instantiate(this);
  flow->SetPosition(plant->Position());
  flow->Destroy(kRegenManaFxSeconds);
  SkillController::OnPreSkill();
}

void FarmRegenManaController::OnInvokeSkill() {
  SkillController::OnInvokeSkill();
  PlaySkill();
}

void FarmRegenManaController::PlaySkill() const {
  Bus().SendMessage(ObserverMessageType::OnUseSkill_FarmRegenMana,
                    {plant->GetPlayerID(), Numbers().manaRegen, Numbers().manaRegentime});
}

}  // namespace qm
