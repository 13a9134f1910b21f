/*
 * Draws the plants of a raid board and turns taps on covered slots into raids. Showing a plant
 * starts with Dress, which clears what an earlier showing left on the skeleton, then chooses the
 * animation, and for a spoilt plant adds the tint last. The covered states know nothing of
 * requests: they run a callback that the slot's controller has set.
 */
#include "farm/raid/raid_states.h"

#include "core/audio_controller.h"
#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "ui/custom_material_override.h"

namespace qm {
namespace {

constexpr Color kAttackedColor{0.61f, 0.375f, 0.19f, 1};

}  // namespace

QM_COMPONENT(RaidPlantState);
QM_COMPONENT(FmAtkFarmingState);
QM_COMPONENT(FmAtkHarvestState);
QM_COMPONENT(FmStealFarmingState);
QM_COMPONENT(FmStealHarvestState);
QM_COMPONENT(FmAtkAttackState);
QM_COMPONENT(FmStealAttackState);
QM_COMPONENT(FmAtkHiddenState);
QM_COMPONENT(FmStealHiddenState);

void RaidPlantState::Describe(Schema<RaidPlantState>& schema) {
  schema.Field("plantSkeleton", &RaidPlantState::plantSkeleton).Field("idleAnim", &RaidPlantState::idleAnim);
}

// The four growing and ripe states add nothing to the base; they exist as types of their own so
// that each can be registered as a component.
void FmAtkFarmingState::Describe(Schema<FmAtkFarmingState>& schema) { schema.Base<RaidPlantState>(); }
void FmAtkHarvestState::Describe(Schema<FmAtkHarvestState>& schema) { schema.Base<RaidPlantState>(); }
void FmStealFarmingState::Describe(Schema<FmStealFarmingState>& schema) { schema.Base<RaidPlantState>(); }
void FmStealHarvestState::Describe(Schema<FmStealHarvestState>& schema) { schema.Base<RaidPlantState>(); }
void FmAtkAttackState::Describe(Schema<FmAtkAttackState>& schema) { schema.Base<RaidPlantState>(); }
void FmStealAttackState::Describe(Schema<FmStealAttackState>& schema) { schema.Base<RaidPlantState>(); }

void RaidPlantState::Dress(std::string_view heroSkin) {
  const SkinnedSkeleton figure = PlantSkeleton(heroSkin);
  plantSkeleton->SetAsset(figure.asset);
  plantSkeleton->SetSkin(figure.skin);
  // Undoes the speed of 0 that FmStealAttackState sets.
  plantSkeleton->SetSpeed(1);
  if (const auto look = plantSkeleton->Get<CustomMaterialOverride>()) look->SetColorTintForShader(0, Color{1, 1, 1, 1});
}

void RaidPlantState::Tint() {
  // A skeleton without the override component is left untinted.
  if (const auto look = plantSkeleton->Get<CustomMaterialOverride>()) look->SetColorTintForShader(1, kAttackedColor);
}

void RaidPlantState::Show(std::string_view heroSkin) {
  Dress(heroSkin);
  plantSkeleton->Loop(idleAnim);
}

void FmAtkAttackState::Show(std::string_view heroSkin) {
  Dress(heroSkin);
  // Played once, not looped, so the plant does not go on swaying.
  plantSkeleton->Play(idleAnim);
  Tint();
}

void FmStealAttackState::Show(std::string_view heroSkin) {
  Dress(heroSkin);
  plantSkeleton->Loop(idleAnim);
  // Must follow Dress, which sets the speed back to 1; the looped animation then stands still.
  plantSkeleton->SetSpeed(0);
  Tint();
}

void FmAtkHiddenState::Describe(Schema<FmAtkHiddenState>&) {}

void FmAtkHiddenState::OnPointerClick(const PointerEvent&) {
  if (onAttack) onAttack();
}

void FmStealHiddenState::Describe(Schema<FmStealHiddenState>& schema) {
  schema.Field("thief", &FmStealHiddenState::thief).Field("rummageSfx", &FmStealHiddenState::rummageSfx);
}

void FmStealHiddenState::OnPointerClick(const PointerEvent&) {
  thief->Loop("steal");
  // This source belongs to the state itself, so the player's sound setting is applied to it here,
  // at each tap.
  audioSource.SetMuted(!AudioController::SFX());
  audioSource.SetClip(rummageSfx, Playback::Loop);
  audioSource.Play();
  // Comes last, so the thief and the sound are already running when the request starts.
  if (onSteal) onSteal();
}

}  // namespace qm
