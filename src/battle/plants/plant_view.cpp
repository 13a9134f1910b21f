/*
 * Turns what happens to a plant into animations, pooled effects, floating texts and sounds. Most
 * calls leave nothing behind to track; the stun effect and the dodge step keep state between
 * calls, in `stunGo` and `hasBacktoPos`. Death and revival both go through `ShowAlive`, which
 * switches between the living parts and `ripSkeleton`.
 */
#include "battle/plants/plant_view.h"

#include "battle/combat/damage_text_controller.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_registry.h"
#include "ui/fx_controller.h"

namespace qm {
namespace {

// From the plant's feet.
constexpr Vec3 kDamageTextOffset{1, 2.8f, 0};
constexpr Vec3 kHealingTextOffset{1, 2.3f, 0};
constexpr Vec3 kDodgeTextOffset{0, 2, 0};
constexpr Vec3 kPreSkillOffset{0, 1, 0};

// From the health bar, not the feet.
constexpr Vec3 kStunAboveBar{0, 0.5f, 0};
constexpr Vec3 kDodgeStep{-0.15f, 0, 0};
// A whole dodge, out and back, takes 0.4 seconds.
constexpr float kDodgeSecondsEachWay = 0.2f;

}  // namespace

QM_COMPONENT(BuffFxController);
QM_COMPONENT(DebuffFxController);
QM_COMPONENT(PlantView);

void PlantView::Describe(Schema<PlantView>& schema) {
  schema.Field("skeletonAnimation", &PlantView::skeletonAnimation).Field("ripSkeleton", &PlantView::ripSkeleton);
  schema.Field("botFx", &PlantView::botFx).Field("topFx", &PlantView::topFx).Field("pet", &PlantView::pet);
  schema.Field("healthBar", &PlantView::healthBar).Field("virtualHpBar", &PlantView::virtualHpBar);
  schema.Field("buffFxTransform", &PlantView::buffFxTransform)
      .Field("deBuffFxTransform", &PlantView::deBuffFxTransform);
  schema.Field("damageText", &PlantView::damageText)
      .Field("healingTxt", &PlantView::healingTxt)
      .Field("dodgeTxt", &PlantView::dodgeTxt);
  schema.Field("healingFx", &PlantView::healingFx)
      .Field("dieFx", &PlantView::dieFx)
      .Field("preSkillFx", &PlantView::preSkillFx)
      .Field("revivalFx", &PlantView::revivalFx)
      .Field("stunFx", &PlantView::stunFx);
  schema.Field("shotSfx", &PlantView::shotSfx)
      .Field("healingSfx", &PlantView::healingSfx)
      .Field("dieSfx", &PlantView::dieSfx)
      .Field("revivalSfx", &PlantView::revivalSfx);
}

// Ties the two bars together: when the health bar hides, the virtual one goes with it.
void PlantView::OnStart() { healthBar->onHidden.Connect(virtualHpBar.Get(), &VirtualHpController::Deactive); }

Node& PlantView::GetBuffFxTransform() const {
  // With no node set, the marker component below the plant is looked up instead. A plant needs one
  // of the two, as the result is dereferenced.
  return buffFxTransform ? *buffFxTransform : GetNode().GetInChildren<BuffFxController>()->GetNode();
}

Node& PlantView::GetDeBuffFxTransform() const {
  return deBuffFxTransform ? *deBuffFxTransform : GetNode().GetInChildren<DebuffFxController>()->GetNode();
}

void PlantView::ShowArrival(int rarity, int star) {
  skeletonAnimation->Play("income");
  const std::string skin = fmt::to_string(rarity), animation = fmt::to_string(star);
  for (const Ref<Skeleton>& fx : {botFx, topFx}) {
    // A skeleton that lacks the skin or the animation keeps what it has, so a rarity or star
    // without matching art changes nothing here.
    if (fx->HasSkin(skin)) fx->SetSkin(skin);
    if (fx->HasAnimation(animation)) fx->Loop(animation);
  }
}

void PlantView::ShowShot() const { Audio().PlaySfx(shotSfx); }

void PlantView::ShowPreSkill() const {
  Pools().Spawn(preSkillFx, Position() + kPreSkillOffset);
  Audio().PlayUseSkillAudio();
}

void PlantView::ShowDamage(int points) const {
  DamageTextController::Show(damageText, Position() + kDamageTextOffset, fmt::format("-{}", points));
}

void PlantView::ShowDodge() {
  DamageTextController::Show(dodgeTxt, Position() + kDodgeTextOffset, "");
  // The flag drops when a step starts and rises only when the way back ends, so a second dodge
  // within those 0.4 seconds shows its word without moving the plant.
  if (!std::exchange(hasBacktoPos, false)) return;
  const auto stepBack = [this] {
    Tween::LocalPosition(this, Vec3(0), kDodgeSecondsEachWay, {.onEnd = [this] { hasBacktoPos = true; }});
  };
  Tween::LocalPosition(this, kDodgeStep, kDodgeSecondsEachWay, {.onEnd = stepBack});
}

void PlantView::ShowHealingFx() const {
  Pools().Spawn(healingFx, Position());
  Audio().PlaySfx(healingSfx);
}

void PlantView::ShowHealingText(double points) const {
  // The number is not rounded: 12.5 shows as "+12.5".
  DamageTextController::Show(healingTxt, Position() + kHealingTextOffset, fmt::format("+{}", points));
}

void PlantView::ShowStolenLife(float points) const {
  // The healing text at the damage text's offset, 0.5 higher than an ordinary heal.
  DamageTextController::Show(healingTxt, Position() + kDamageTextOffset, fmt::format("+{}", points));
}

void PlantView::ShowStun() {
  // Spawned only if none is held, so a repeated stun neither stacks effects nor loses the
  // reference that `HideStun` needs.
  if (!stunGo) stunGo = Pools().Spawn(stunFx, healthBar->Position() + kStunAboveBar, 0, GetDeBuffFxTransform());
}

// Clears the reference as it hands the effect back, so that the next stun spawns a new one.
void PlantView::HideStun() { Pools().Despawn(std::exchange(stunGo, nullptr)); }

void PlantView::ClearDebuffs() const {
  const Node& anchor = GetDeBuffFxTransform();
  // Counts down because despawning may take a child out of the anchor, which would shift the ones
  // after it.
  for (int i = anchor.ChildCount() - 1; i >= 0; --i) Pools().Despawn(anchor.Child(i));
}

void PlantView::ShowDeath() {
  Pools().Spawn(dieFx, Position());
  Audio().PlaySfx(dieSfx);
  if (const Ref<FxController> fx = GetNode().GetInChildren<FxController>()) {
    // Hidden before it is destroyed, so it is out of sight even if the node outlives this call.
    fx->SetActive(false);
    fx->GetNode().Destroy();
  }
  ShowAlive(false);
}

void PlantView::ShowRevival() {
  Pools().Spawn(revivalFx, Position());
  Audio().PlaySfx(revivalSfx);
  ShowAlive(true);
}

void PlantView::ShowAlive(bool alive) {
  for (const Ref<Skeleton>& part : {skeletonAnimation, botFx, topFx}) part->SetActive(alive);
  if (pet) pet->SetActive(alive);
  // Played in both cases, though it stays visible only while the plant is dead.
  ripSkeleton->Play("on");
  ripSkeleton->SetActive(!alive);
}

}  // namespace qm
