/*
 * Gives a tank a temporary boost and then drives off the enemies near it. Both skills first run
 * the base use, then show an aura for as long as the boost lasts, and finish with the shared
 * knockback. The enemies come from the arena or from the ordinary battle, whichever is running.
 */
#include "battle/skills/tank_skills.h"

#include "battle/arena_link.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/game_play_controller.h"
#include "battle/plants/plant_controller.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr float kKnockBackRadius = 5;

std::vector<Ref<EnemyController>> EnemiesAround(const PlantController& plant) {
  // An arena link, when there is one, takes precedence, and GamePlayController is then not
  // touched. The arena is handed the plant itself, the ordinary battle just its position.
  if (const Ref<ArenaLink> arena = ArenaLink::Find()) return arena->GetNearEnemies(plant, kKnockBackRadius);
  return GamePlayController::Instance()->GetNearEnemies(plant.Position(), kKnockBackRadius);
}

}  // namespace

QM_COMPONENT(TankDefSkillController);
QM_COMPONENT(TankHpSkillController);

void TankSkillController::Describe(Schema<TankSkillController>& schema) {
  schema.Field("auraFx", &TankSkillController::auraFx).Field("auraSfx", &TankSkillController::auraSfx);
  schema.Field("gustFx", &TankSkillController::gustFx).Field("gustSfx", &TankSkillController::gustSfx);
}

void TankSkillController::KnockbackEnemy() const {
  // A scale of -1 in x mirrors the gust for a plant that faces left.
  Pools().Spawn(gustFx, plant->Position())->SetScale({plant->FacesLeft() ? -1 : 1, 1});
  Audio().PlaySfx(gustSfx);
  for (const Ref<EnemyController>& enemy : EnemiesAround(*plant)) {
    // The list may still hold enemies that have died, so each is tested before it is pushed.
    if (enemy->IsLive()) enemy->KnockBack(Numbers().kbRange);
  }
}

void TankSkillController::ShowAura(Node& parent, float seconds) const {
  const Ref<Node> aura = auraFx.Instantiate(parent);
  aura->SetPosition(plant->Position());
  aura->Destroy(seconds);
  Audio().PlaySfx(auraSfx);
}

void TankDefSkillController::OnInvokeSkill() {
  SkillController::OnInvokeSkill();
  if (!plant->IsLive()) return;
  IncreaseVirtualDefForPlant();
  KnockbackEnemy();
}

void TankDefSkillController::IncreaseVirtualDefForPlant() const {
  // The aura hangs on the plant's node and gets the same duration as the defence, so the two must
  // keep using one time value.
  ShowAura(plant->GetNode(), Numbers().virtualdefTime);
  plant->OnIncreaseDefense(Numbers().virtualdefIncrease, Numbers().virtualdefTime);
}

void TankHpSkillController::OnInvokeSkill() {
  SkillController::OnInvokeSkill();
  HealForPlant();
  KnockbackEnemy();
}

void TankHpSkillController::HealForPlant() const {
  ShowAura(GetNode(), Numbers().virtualhpTime);
  plant->OnIncreaseHpBase(Numbers().virtualhpIncrease, Numbers().virtualhpTime);
}

}  // namespace qm
