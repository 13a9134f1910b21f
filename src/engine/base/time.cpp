#include "engine/base/time.h"

#include <ctime>

namespace qm {

Ticks SystemClock::Elapsed() const {
  return std::chrono::floor<Ticks>(std::chrono::steady_clock::now().time_since_epoch());
}

DateTime SystemClock::UtcNow() const { return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now()); }

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
  const std::time_t moment = std::chrono::floor<std::chrono::seconds>(utc.time_since_epoch()).count();
  std::tm local{};
  return std::chrono::seconds(localtime_r(&moment, &local) ? local.tm_gmtoff : 0);
}

const ClockSource& Time::Source() {
  static const SystemClock systemClock;
  return state.source ? *state.source : systemClock;
}

void Time::Reset(const ClockSource* source) {
  state = {.source = source, .origin = source ? source->Elapsed() : Ticks{}, .scale = 1};
}

// Game time moves by the frame's ticks times the scale, to the nearest tick: at a scale of 1 (or 0.5, or 2) that is
// exact, so game time stays a whole number of frames.
void Time::BeginFrame() {
  const Ticks real = Source().Elapsed() - state.origin;
  const Ticks elapsed = real - state.real;
  const Ticks scaled = std::chrono::round<Ticks>(std::chrono::duration<double, Ticks::period>(elapsed) * state.scale);
  state.real = real;
  state.game += scaled;
  state.realDelta = static_cast<float>(ToSeconds(elapsed));
  state.gameDelta = static_cast<float>(ToSeconds(scaled));
  ++state.frame;
}

}  // namespace qm
