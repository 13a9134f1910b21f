/*
 * Moves a trigger collider and a trail with the held pointer, and damages tagged enemies that the
 * collider meets. Update turns the pointer's state into the start, the continuation or the end of
 * a slice. Each continued frame compares the pointer with the node's old position, both to count
 * strokes and to decide whether the blade is fast enough to cut.
 */
#include "battle/leaves/blade_controller.h"

#include "battle/combat/damageable.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "engine/draw/camera.h"
#include "engine/draw/trail.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/input.h"

namespace qm {
namespace {

constexpr float kStrokesPerSecond = 10;

Vec3 PointerInWorld() { return {Camera::ScreenToWorld(Input::PointerPosition()), 0}; }

}  // namespace

QM_COMPONENT(BladeController);

void BladeController::Describe(Schema<BladeController>& schema) {
  using Self = BladeController;
  schema.Field("minSliceVelocity", &Self::minSliceVelocity).Field("bladeImpact", &Self::bladeImpact);
  schema.Field("slashSfx", &Self::slashSfx).Field("slashHitSfx", &Self::slashHitSfx);
}

void BladeController::OnCreate() {
  sliceCollider = Get<Collider>();
  sliceTrail = GetNode().GetInChildren<Trail>();
}

void BladeController::SetupData(int hitDamage, float seconds) {
  damage = hitDamage;
  effectTime = seconds;
}

void BladeController::OnEnable() {
  StopSlice();
  sliceCount = 0;
}

// It asks whether the pointer is held, because the release itself may have fallen into a pause.
void BladeController::Update() {
  if (Time::Scale() == 0) return;
  if (Input::PointerPressed()) {
    StartSlice();
  } else if (!Input::PointerHeld()) {
    StopSlice();
  } else if (slicing) {
    ContinueSlice();
  }
}

void BladeController::StartSlice() {
  sliceCollider->SetEnabled(false);  // The jump to the pointer is no cut.
  GetNode().SetPosition(PointerInWorld());
  direct = 0;
  slicing = true;
  sliceTrail->SetActive(true);
  sliceTrail->Clear();
}

void BladeController::ContinueSlice() {
  const Vec3 pointer = PointerInWorld();
  // Must be taken before the node moves below, because the node still stands where the pointer was
  // at the last step.
  direction = pointer - Position();
  CountStroke();
  // The minimum speed is turned into a distance for this frame, so the test does not depend on the
  // frame rate. At 0.01 units a second and a frame of 0.02 seconds, any motion beyond 0.0002 units
  // cuts.
  sliceCollider->SetEnabled(glm::length(direction) > minSliceVelocity * Time::Delta());
  GetNode().SetPosition(pointer);
  // With the default 3 seconds the limit is 30 strokes. Lifting the pointer does not reset the
  // count, so once it is spent a new press is ended by its first continued frame.
  if (effectTime * kStrokesPerSecond <= static_cast<float>(sliceCount)) StopSlice();
}

void BladeController::CountStroke() {
  const int way = static_cast<int>(glm::sign(direction.x));
  // Motion to the right gives 1 and stores -1 in direct, so going on to the right is still the
  // same stroke until the pointer turns left. Purely vertical motion gives 0 and counts nothing.
  if (way == 0 || way == -direct) return;
  direct = -way;
  ++sliceCount;
  Audio().PlaySfx(slashSfx);
}

void BladeController::StopSlice() {
  slicing = false;
  sliceCollider->SetEnabled(false);
  sliceTrail->SetActive(false);
}

void BladeController::OnTriggerEnter(Collider& other) {
  const Ref<Damageable> enemy = other.HasTag("enemy") ? other.Get<Damageable>() : nullptr;
  if (!enemy) return;
  Audio().PlaySfx(slashHitSfx);
  enemy->TakeDamage(damage, {}, {}, {});
  Pools().Spawn(bladeImpact, Position());
}

}  // namespace qm
