/*
 * Runs a label from its spawn through its rise to its return to the pool.
 */
#include "battle/combat/damage_text_controller.h"

#include "core/smart_pool.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr float kLifetime = 0.4f;
constexpr Vec3 kRise{0, 0.8f, 0};
constexpr Vec2 kEndScale{0.8f};

}  // namespace

QM_COMPONENT(DamageTextController);

void DamageTextController::Describe(Schema<DamageTextController>& schema) {
  schema.Field("damageText", &DamageTextController::damageText);
}

void DamageTextController::Show(const Template& source, Vec3 position, std::string text) {
  // The copy must stand at `position` before `InitText` runs, because the rise is measured from
  // there.
  Pools().Spawn(source, position)->Get<DamageTextController>()->InitText(std::move(text));
}

void DamageTextController::InitText(std::string textDamage) {
  if (!textDamage.empty()) damageText->SetText(std::move(textDamage));
  Tween::Position(this, Position() + kRise, kLifetime);
  Tween::Scale(this, kEndScale, kLifetime);
  // The delay equals the length of both tweens, so the label goes back as they end.
  Pools().Despawn(this, kLifetime);
}

}  // namespace qm
