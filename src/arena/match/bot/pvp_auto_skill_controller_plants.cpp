// How the automatic opponent casts its plants' skills and uses its items: the first of its buttons that offers a skill
// of the kind wanted, invoked or cast at a point, and the item boxes that it empties on a plant.

#include "arena/match/bot/pvp_auto_skill_controller.h"
#include "arena/match/pvp_player_controller.h"
#include "battle/items/item_box_controller.h"
#include "battle/plants/plant_controller.h"
#include "battle/skills/aimed_skills.h"
#include "battle/skills/skill_button_controller.h"

namespace qm {
namespace {

constexpr int kHealItemDelayMs = 500;
constexpr int kRevivalDelayMs = 1000;

}  // namespace

// The offer decides what fits by returning null for a button without a suitable skill. Buttons are
// asked in the order they were registered.
Ref<SkillController> PvpAutoSkillController::FirstSkill(const Offer& offer) const {
  for (const Ref<SkillButtonController>& button : plantSkills) {
    if (!button) continue;
    if (Ref<SkillController> skill = offer(*button)) return skill;
  }
  return nullptr;
}

bool PvpAutoSkillController::Invoke(const Offer& offer) {
  const Ref<SkillController> skill = FirstSkill(offer);
  if (!skill) return false;
  skill->OnInvokeSkill();
  return true;
}

bool PvpAutoSkillController::CastAt(const Offer& offer, Vec3 position) {
  const Ref<SkillController> skill = FirstSkill(offer);
  // Only the first skill offered is considered. If it has no aimed component the cast counts as
  // failed, even when a later button could offer one, and the caller moves on to its fallback.
  const Ref<AimedSkillController> aimed = skill ? skill->Get<AimedSkillController>() : nullptr;
  if (!aimed) return false;
  aimed->AutoInvokeSkill(position);
  return true;
}

bool PvpAutoSkillController::AutoUseHealSkill() {
  if (Invoke([](const SkillButtonController& b) { return b.GetSupportSingleHealSkill(); })) return true;
  return AutoUseAllHealSkill();
}

bool PvpAutoSkillController::AutoUseAllHealSkill() {
  return Invoke([](const SkillButtonController& b) { return b.GetSupportAllHealSkill(); });
}

// The tests for a missing box or plant are gathered here, so callers pass on whatever they have.
void PvpAutoSkillController::UseItem(const Ref<ItemBoxController>& box, const Ref<PlantController>& plant) {
  if (box && plant && box->BroughtIn() && box->CanUseItem()) box->EffectOn(plant);
}

Task<> PvpAutoSkillController::AutoUseHealItem() {
  co_await Delay(kHealItemDelayMs);
  // The component may have been destroyed during the wait, so this comes before any use of its
  // members.
  if (IsDestroyed() || !player) co_return;
  // The plant is chosen after the delay, so it is the weakest at that moment and not when the heal
  // was asked for.
  const Ref<PlantController> weakest = player->GetLeastHealPlant();
  // The plant is not chosen again between boxes: up to three items go to the same one.
  for (const Ref<ItemBoxController>* box : {&bigHealth, &medHealth, &smallHealth}) UseItem(*box, weakest);
}

// There is no stop at the first success; each usable box is spent on the plant, from big to small.
void PvpAutoSkillController::AutoUseManaItem(const Ref<PlantController>& plant) {
  for (const Ref<ItemBoxController>* box : {&bigMana, &medMana, &smallMana}) UseItem(*box, plant);
}

// The plant is taken by value so that the coroutine holds its own handle through the wait. A
// reference could outlive the caller's variable.
Task<> PvpAutoSkillController::AutoUseRevivalItem(Ref<PlantController> plant) {
  co_await Delay(kRevivalDelayMs);
  if (IsDestroyed() || Difficulty() == PvpBotHardMode::Easy) co_return;
  UseItem(revivalItem, plant);
}

// The farm skill is a fallback, tried only when no aimed dps skill was cast.
void PvpAutoSkillController::AutoUseDpsAoeSkill(Vec3 position) {
  if (!CastAt([](const SkillButtonController& b) { return b.GetDpsAoeSkill(); }, position)) {
    AutoUseFarmAoeSkill(position);
  }
}

void PvpAutoSkillController::AutoUseFarmAoeSkill(Vec3 position) {
  CastAt([](const SkillButtonController& b) { return b.GetFarmAoeSkill(); }, position);
}

void PvpAutoSkillController::AutoUseDpsSingleSkill(Vec3 position) {
  if (!CastAt([](const SkillButtonController& b) { return b.GetDpsSingleSkill(); }, position)) {
    AutoUseFarmSingleSkill(position);
  }
}

void PvpAutoSkillController::AutoUseFarmSingleSkill(Vec3 position) {
  CastAt([](const SkillButtonController& b) { return b.GetFarmSingleSkill(); }, position);
}

// The offer captures the plant by reference, which works because Invoke calls it before returning.
void PvpAutoSkillController::AutoUseTankHpSkill(const PlantController& plant) {
  if (!Invoke([&](const SkillButtonController& b) { return b.GetTankHpSkill(plant); })) AutoUseTankDefSkill(plant);
}

void PvpAutoSkillController::AutoUseTankDefSkill(const PlantController& plant) {
  Invoke([&](const SkillButtonController& b) { return b.GetTankDefSkill(plant); });
}

}  // namespace qm
