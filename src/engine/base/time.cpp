#include "engine/base/time.h"

#include <ctime>

namespace qm {

double SystemClock::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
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
  state = {.source = source, .origin = source ? source->Seconds() : 0, .scale = 1};
}

void Time::BeginFrame() {
  const double real = Source().Seconds() - state.origin;
  const double elapsed = real - state.real;
  state.real = real;
  state.game += elapsed * state.scale;
  state.realDelta = static_cast<float>(elapsed);
  state.gameDelta = static_cast<float>(elapsed * state.scale);
  ++state.frame;
}

}  // namespace qm
