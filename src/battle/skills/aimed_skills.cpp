/*
 * Takes an aimed skill from the button to the shot. OnActiveSkill picks the lanes and shows the
 * marker, Update follows the pointer while the skill is active, and Release either invokes or
 * cancels. Invoking hands the plant a callback that ends in ShootBullet, which aims at the stored
 * point, so that point must be set before. Automatic use stores its own point and joins at
 * OnInvokeSkill.
 */
#include "battle/skills/aimed_skills.h"

#include "battle/arena_link.h"
#include "battle/plants/plant_controller.h"
#include "battle/skills/skill_bullet.h"
#include "battle/skills/skill_button_controller.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "engine/draw/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/input.h"

namespace qm {
namespace {

constexpr Vec3 kFirstMarkerPosition{5, -2, 0};
constexpr int kFewestBounces = 2;

}  // namespace

QM_COMPONENT(DpsSingleSkillController);
QM_COMPONENT(DpsAoeSkillController);
QM_COMPONENT(FarmerSkillController);
QM_COMPONENT(FarmSlowSkill);

void AimedSkillController::Describe(Schema<AimedSkillController>& schema) {
  schema.Field("aoeGo", &AimedSkillController::aoeGo)
      .Field("aoeSprites", &AimedSkillController::aoeSprites)
      .Field("guide", &AimedSkillController::guide);
  schema.Field("bullet", &AimedSkillController::bullet).Field("shotSfx", &AimedSkillController::shotSfx);
  schema.Field("yieldsToTutorial", &AimedSkillController::yieldsToTutorial);
}

void AimedSkillController::OnActiveSkill() {
  SkillController::OnActiveSkill();
  const Ref<ArenaLink> arena = ArenaLink::Find();
  // Without an arena, or when it has no area for this side, the fixed lanes and the fixed first
  // marker position stand in.
  const std::optional<Rect> sideLanes = arena ? arena->LaneArea(plant->GetPlayerID()) : std::nullopt;
  lanes = sideLanes.value_or(kLanes);
  aoeGo->GetNode().SetPosition(sideLanes ? Vec3(sideLanes->Center(), 0) : kFirstMarkerPosition);
  aoeGo->SetPicture(aoeSprites.front());
  ShowMarker(true);
}

void AimedSkillController::Update() {
  if (!IsActiveSkill() || (yieldsToTutorial && skillBtn->IsTut())) return;
  aoeGo->SetPicture(skillBtn->IsCancel() ? aoeSprites.back() : aoeSprites.front());
  // A quick tap can be over within the frame that reports it.
  if (Input::PointerHeld() || Input::PointerPressed()) FollowPointer();
  // Comes after following the pointer, so that a tap begun and ended in one frame fires at its own
  // point and is checked against the lanes.
  if (Input::PointerReleased()) Release();
}

void AimedSkillController::FollowPointer() {
  pos = Camera::ScreenToWorld(Input::PointerPosition());
  // The pointer comes back from the screen a rounding away from the point of the world that it stands for.
  constexpr float kRounding = 1e-4f;
  constexpr Insets kSlack{-kRounding, -kRounding, -kRounding, -kRounding};
  // Negative insets widen the lanes: the left edge of -6.5 moves to -6.5001. Coming back inside
  // does not clear the flag here.
  if (!lanes.Shrunk(kSlack).Contains(pos)) skillBtn->SetCancel(true);
  aoeGo->GetNode().SetPosition(pos);
  ShowMarker(true);
}

void AimedSkillController::Release() {
  SetActiveSkill(false);
  // The plant can die during the aiming, and then the release counts as a cancel.
  if (!skillBtn->IsCancel() && plant->IsLive()) return OnInvokeSkill();
  OnCancelSkill();
  skillBtn->CancelSkill();
}

void AimedSkillController::OnCancelSkill() {
  SkillController::OnCancelSkill();
  ShowMarker(false);
}

void AimedSkillController::OnPreSkill() {
  SkillController::OnPreSkill();
  ShowMarker(false);
}

void AimedSkillController::ShowMarker(bool shown) {
  aoeGo->SetActive(shown);
  guide->SetActive(shown);
}

void AimedSkillController::AutoInvokeSkill(Vec3 point) {
  pos = point;
  OnInvokeSkill();
}

void AimedSkillController::OnInvokeSkill() {
  SkillController::OnInvokeSkill();
  // The plant may run this later, when the skill might be gone, so the handle is tested before
  // use.
  plant->UseSkill([skill = Ref(this)] {
    if (skill) skill->ShootBullet();
  });
}

void AimedSkillController::ShootBullet() {
  // Rarity sets the count with a floor: 1 gives 2 bounces, and 5 gives 5.
  const int bounceNumber = std::max(kFewestBounces, plant->GetPlantData()->rarity);
  const Ref<SkillBullet> shot = Pools().Spawn(bullet, plant->ShotPosition())->Get<SkillBullet>();
  shot->Setupdata({.targetPos = pos, .hit = Hit(), .bounceNumber = bounceNumber});
  Audio().PlaySfx(shotSfx);
}

int AimedSkillController::DamageTimes(float multiplier) const {
  return static_cast<int>(multiplier * static_cast<float>(plant->GetDamage()));
}

SkillHit FarmerSkillController::Hit() const {
  // The multiplier drops its fraction before it is applied: 1.5 on a damage of 10 gives 10, where
  // DamageTimes would give 15.
  return {.damage = plant->GetDamage() * static_cast<int>(Numbers().stunDmg), .stunTime = Numbers().stunSkilltime};
}

SkillHit FarmSlowSkill::Hit() const {
  // This skill takes its damage multiplier from manaRegen and the length of its slow from
  // manaRegentime.
  return {.damage = DamageTimes(Numbers().manaRegen), .slowTime = Numbers().manaRegentime};
}

void FarmSlowSkill::AutoInvokeSkill(Vec3 point) {
  AimedSkillController::AutoInvokeSkill(point);
  plant->ConsumeMana(ManaCost());
}

}  // namespace qm
