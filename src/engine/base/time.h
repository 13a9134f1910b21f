#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>

#include "engine/base/date_time.h"

namespace qm {

/// Which time a wait or an animation counts. Game time is scaled, and stands still while the game is paused.
enum class Clock { Game, Real };

/// The unit the clocks count in. A frame at any common rate (24, 25, 30, 48, 50, 60, 72, 90, 100, 120, 144 or 240 a
/// second, or a millisecond) is a whole number of them, so a sum of frames is exact and whole frames read as the
/// exact seconds they make.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 705'600'000>>;

/// The nearest tick to a number of seconds.
inline Ticks ToTicks(double seconds) { return std::chrono::round<Ticks>(std::chrono::duration<double>(seconds)); }
/// The seconds nearest to a number of ticks.
constexpr double ToSeconds(Ticks ticks) { return static_cast<double>(ticks.count()) / Ticks::period::den; }

/// Where all time comes from.
class ClockSource {
 public:
  virtual ~ClockSource() = default;
  /// Real time since some fixed moment; never goes back.
  virtual Ticks Elapsed() const = 0;
  double Seconds() const { return ToSeconds(Elapsed()); }
  virtual DateTime UtcNow() const = 0;
  /// How far the device's local time is ahead of UTC at that moment.
  virtual TimeSpan UtcOffset(DateTime utc) const = 0;
};

class SystemClock final : public ClockSource {
 public:
  Ticks Elapsed() const override;
  DateTime UtcNow() const override;
  TimeSpan UtcOffset(DateTime utc) const override;
};

/// A clock that moves only when it is told to.
class ManualClock final : public ClockSource {
 public:
  /// Moves by the nearest whole tick.
  void Advance(double seconds) { elapsed += ToTicks(seconds); }

  Ticks Elapsed() const override { return elapsed; }
  DateTime UtcNow() const override { return start + std::chrono::round<TimeSpan>(elapsed); }
  TimeSpan UtcOffset(DateTime) const override { return zone; }

  DateTime start = MakeDate(2026, 6, 15) + std::chrono::hours(9);
  TimeSpan zone = std::chrono::hours(2);

 private:
  Ticks elapsed{};
};

/// The clocks of the running engine. All but the calendar ones keep one value for a whole frame.
///
/// The clocks count whole ticks, and every reading in seconds is the one nearest to its ticks. A span between two
/// readings is therefore exact only through `Between` or `Since`, which go back to the ticks: a plain difference of
/// two readings may miss by a rounding, and a comparison with a span's edge ("more than 5 s", "at least 1 s") needs
/// the exact figure.
class Time {
 public:
  /// Seconds since the engine started.
  static double Now(Clock clock = Clock::Game) { return ToSeconds(Ticked(clock)); }
  /// Seconds since the last frame, however long that was.
  static float Delta(Clock clock = Clock::Game) { return clock == Clock::Game ? state.gameDelta : state.realDelta; }
  /// Game seconds since the active scene was loaded.
  static double SinceSceneStart() { return ToSeconds(state.game - state.sceneStart); }
  static int64_t Frame() { return state.frame; }

  /// The seconds from one reading of a clock (`Now`, `SinceSceneStart`) to another, exact to the tick. Readings
  /// within a month of the engine's start go back to their ticks without loss. An unset reading (an infinity) is
  /// infinitely far from every other.
  static double Between(double from, double to) {
    if (!std::isfinite(from) || !std::isfinite(to)) return to - from;
    return ToSeconds(ToTicks(to) - ToTicks(from));
  }
  /// The seconds from a reading of the clock to now, exact to the tick.
  static double Since(double moment, Clock clock = Clock::Game) { return Between(moment, Now(clock)); }
  /// Whether the clock has come to that moment. A microsecond is forgiven, so that a wait given in single
  /// precision (0.3f is a little more than 0.3) ends in the frame that reaches it.
  static bool Reached(double moment, Clock clock) { return Since(moment, clock) >= -1e-6; }

  /// The pace of game time, from the next frame on; 0 pauses.
  static float Scale() { return state.scale; }
  static void SetScale(float scale) { state.scale = scale; }

  /// The device's calendar.
  static DateTime UtcNow() { return Source().UtcNow(); }
  static DateTime LocalNow() { return ToLocal(UtcNow()); }
  static DateTime ToLocal(DateTime utc) { return utc + Source().UtcOffset(utc); }
  static DateTime ToUtc(DateTime local) { return local - Source().UtcOffset(local - Source().UtcOffset(local)); }

  /// The engine's source; the system's while no engine runs.
  static const ClockSource& Source();

 private:
  friend class Engine;
  friend class Scenes;

  static Ticks Ticked(Clock clock) { return clock == Clock::Game ? state.game : state.real; }

  struct State {
    const ClockSource* source;
    Ticks origin, game, real, sceneStart;
    float gameDelta, realDelta, scale;
    int64_t frame;
  };
  static void Reset(const ClockSource* source);
  static void BeginFrame();

  static inline State state{.scale = 1};
};

}  // namespace qm
