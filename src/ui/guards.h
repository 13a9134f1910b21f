#pragma once

#include <limits>

#include "engine/base/time.h"

namespace qm {

/// Ignores a tap that follows the last accepted one too closely. The first tap is always accepted.
class TapGuard {
 public:
  explicit TapGuard(double seconds = 0.5, Clock clock = Clock::Game) : seconds(seconds), clock(clock) {}

  bool Accept() {
    if (SinceStamp() < seconds) return false;
    Stamp();
    return true;
  }

  double SinceStamp() const { return Time::Since(stamp, clock); }
  void Stamp() { stamp = Time::Now(clock); }

 private:
  double seconds;
  Clock clock;
  double stamp = -std::numeric_limits<double>::infinity();
};

/// Holds a member flag up to the end of a task's scope, however the request inside it ends.
///
///     if (isBuying) co_return;
///     const BusyScope busy(isBuying);
class [[nodiscard]] BusyScope {
 public:
  explicit BusyScope(bool& flag) : flag(flag) { flag = true; }
  ~BusyScope() { flag = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& flag;
};

}  // namespace qm
