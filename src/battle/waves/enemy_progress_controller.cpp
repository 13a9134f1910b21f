/*
 * Places the wave marks along the bar and then lets a routine lower the slider from the total time
 * to zero. Only the total is handed to the routine, so the caller's span need not outlive the
 * call.
 */
#include "battle/waves/enemy_progress_controller.h"

#include <numeric>

#include "engine/scene/component_registry.h"
#include "engine/ui/slider.h"

namespace qm {
namespace {

constexpr Vec2 kMarkOffset{15, 1};
constexpr double kTickSeconds = 0.02;

}  // namespace

QM_COMPONENT(EnemyProgressController);

void EnemyProgressController::Describe(Schema<EnemyProgressController>& schema) {
  using Self = EnemyProgressController;
  schema.Field("progressSlider", &Self::progressSlider).Field("flagTransform", &Self::flagTransform);
  schema.Field("waveStone", &Self::waveStone);
}

void EnemyProgressController::SetupProgressData(std::span<const float> waveTimes) {
  const float total = std::accumulate(waveTimes.begin(), waveTimes.end(), 0.f);
  // Also covers an empty span, for which subspan(1) below would be invalid, and keeps the total
  // from being a zero divisor.
  if (total <= 0) return;
  float x = 0;
  for (const float waveTime : waveTimes.subspan(1)) {
    x += flagTransform->Size().x * (waveTime / total);
    waveStone.Instantiate(flagTransform)->SetAnchoredPosition(Vec2(x, 0) + kMarkOffset);
  }
  StartRoutine(CountDown(total));
}

Routine EnemyProgressController::CountDown(float total) {
  // The ticks are counted on the clock: a wait for each would round up to whole frames and fall behind the waves.
  const double start = Time::Now();
  for (double remaining = total; remaining > 0;) {
    co_await NextFrame();
    // Elapsed time is cut down to whole ticks: after 0.05 seconds of 10, two ticks have passed, so
    // 9.96 remain and the slider gets 0.996.
    remaining = total - static_cast<double>(ToTicks(Time::Since(start)) / ToTicks(kTickSeconds)) * kTickSeconds;
    progressSlider->SetValue(static_cast<float>(remaining / total));
  }
}

}  // namespace qm
