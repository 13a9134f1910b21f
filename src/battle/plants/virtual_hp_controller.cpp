/*
 * Shows virtual health as a sprite whose width follows a fraction.
 */
#include "battle/plants/virtual_hp_controller.h"

#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr Vec2 kFullSize{1.5f, 0.166f};

}  // namespace

QM_COMPONENT(VirtualHpController);

void VirtualHpController::Describe(Schema<VirtualHpController>& schema) {
  schema.Field("hpSprite", &VirtualHpController::hpSprite);
}

void VirtualHpController::UpdateHp(float percentVirtualHp) {
  Active();
  // Only the width scales: 0.5 gives 0.75 by 0.166. Nothing clamps it, so a fraction above 1
  // exceeds the full size.
  hpSprite->SetSize({percentVirtualHp * kFullSize.x, kFullSize.y});
}

}  // namespace qm
