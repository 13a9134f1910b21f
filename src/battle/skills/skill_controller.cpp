/*
 * Carries out the steps that skills share when used: the plant's effect, a delayed banner, the
 * cooldown, the mana payment and the time of use. SetupData has to come first, because the other
 * steps reach through the button, the plant and the record it stores.
 */
#include "battle/skills/skill_controller.h"

#include "battle/plants/plant_controller.h"
#include "battle/skills/skill_button_controller.h"
#include "core/message_manager.h"
#include "engine/base/log.h"

namespace qm {
namespace {

constexpr int kBannerDelayMs = 100;
/// Farmers and damage dealers, whose shots have a way to fly, come before this class.
constexpr int kFirstUnaimedClass = 3;
constexpr float kLongBannerSeconds = 1.7f;
constexpr float kShortBannerSeconds = 1;

}  // namespace

void SkillController::SetupData(Ref<SkillButtonController> button, Ref<PlantController> caster, const SkillData& data) {
  skillBtn = std::move(button);
  plant = std::move(caster);
  skillData = data;
}

void SkillController::OnPreSkill() {
  plant->ShowPreSkillFx();
  ShowBanner();
}

// OnPreSkill does not await this task, so OnInvokeSkill goes on to the cooldown and the payment
// without waiting out the delay.
Task<> SkillController::ShowBanner() {
  co_await Delay(kBannerDelayMs);
  const PlantData& record = *plant->GetPlantData();
  skillBtn->ShowPreSkillFx(record.rarity,
                           record.classType < kFirstUnaimedClass ? kLongBannerSeconds : kShortBannerSeconds);
}

void SkillController::OnInvokeSkill() {
  OnPreSkill();
  skillBtn->StartCooldown();
  plant->ConsumeMana(ManaCost());
  Bus().SendMessage(ObserverMessageType::OnUpdateMana, {plant->GetPlayerID(), ManaCost()});
  // IsCooldownTimeout measures from here.
  lastUse = Time::SinceSceneStart();
  skillBtn->ShowDoneSkillFx();
}

void SkillController::OnCancelSkill() { Log::Debug("cancel skill"); }

bool SkillController::IsCooldownTimeout() const {
  // The comparison is strict: with a cooldown of 10 and a use at 30, it is still false at exactly
  // 40.
  return Numbers().cooldown < Time::Between(lastUse, Time::SinceSceneStart());
}

}  // namespace qm
