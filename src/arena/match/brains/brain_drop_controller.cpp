/*
 * Runs one pooled brain from spawn to despawn. InitData picks the ending by side: a task that
 * collects the brain, or a routine that removes it unpaid unless a tap comes first. Since objects
 * are reused, InitData also clears what the last use left.
 */
#include "arena/match/brains/brain_drop_controller.h"

#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr int kSelfCollectingSide = 2;
/// Side 2's brain collects itself after a draw from this range of real milliseconds.
constexpr int kSoonestMs = 600, kLatestMs = 1600;

}  // namespace

QM_COMPONENT(BrainDropController);

void BrainDropController::Describe(Schema<BrainDropController>& schema) {
  schema.Field("despawnBrainTime", &BrainDropController::despawnBrainTime);
}

void BrainDropController::InitData(int side, OnCollect callback, bool /*isTut*/) {
  playerId = side;
  OnCollectBrainCallback = std::move(callback);
  ++spawn;
  vanishRoutine.Stop();
  if (playerId == kSelfCollectingSide) {
    CollectLater();
  } else {
    vanishRoutine = StartRoutine(Vanish());
  }
  isSelected = false;
}

Task<> BrainDropController::CollectLater() {
  const int mine = spawn;
  co_await Delay(Random::Range(kSoonestMs, kLatestMs));
  // If the task began at spawn 3 and now finds 4, the object has been reused and is no longer its
  // to collect.
  if (IsDestroyed() || spawn != mine) co_return;
  if (OnCollectBrainCallback) OnCollectBrainCallback(1);
  Pools().Despawn(this);
}

Routine BrainDropController::Vanish() {
  co_await Seconds(despawnBrainTime);
  Pools().Despawn(this);
}

void BrainDropController::OnSelect() {
  if (playerId == kSelfCollectingSide || std::exchange(isSelected, true)) return;
  OnCollectBrain();
}

void BrainDropController::OnCollectBrain() {
  // Left running, the old timer could despawn this object during its next use.
  vanishRoutine.Stop();
  if (OnCollectBrainCallback) OnCollectBrainCallback(1);
  Audio().PlayPickBrainAudio();
  Pools().Despawn(this);
}

}  // namespace qm
