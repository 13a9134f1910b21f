#pragma once

#include <cstdint>

#include "engine/base/date_time.h"

namespace qm {

/// Which time a wait or an animation counts. Game time is scaled, and stands still while the game is paused.
enum class Clock { Game, Real };

/// Where all time comes from.
class ClockSource {
 public:
  virtual ~ClockSource() = default;
  /// Real seconds since some fixed moment; never goes back.
  virtual double Seconds() const = 0;
  virtual DateTime UtcNow() const = 0;
  /// How far the device's local time is ahead of UTC at that moment.
  virtual TimeSpan UtcOffset(DateTime utc) const = 0;
};

class SystemClock final : public ClockSource {
 public:
  double Seconds() const override;
  DateTime UtcNow() const override;
  TimeSpan UtcOffset(DateTime utc) const override;
};

/// A clock that moves only when it is told to.
class ManualClock final : public ClockSource {
 public:
  void Advance(double by) { seconds += by; }

  double Seconds() const override { return seconds; }
  DateTime UtcNow() const override { return start + FromSeconds(seconds); }
  TimeSpan UtcOffset(DateTime) const override { return zone; }

  DateTime start = MakeDate(2026, 6, 15) + std::chrono::hours(9);
  TimeSpan zone = std::chrono::hours(2);

 private:
  double seconds = 0;
};

/// The clocks of the running engine. All but the calendar ones keep one value for a whole frame.
class Time {
 public:
  /// Seconds since the engine started.
  static double Now(Clock clock = Clock::Game) { return clock == Clock::Game ? state.game : state.real; }
  /// Seconds since the last frame, however long that was.
  static float Delta(Clock clock = Clock::Game) { return clock == Clock::Game ? state.gameDelta : state.realDelta; }
  /// Game seconds since the active scene was loaded.
  static double SinceSceneStart() { return state.game - state.sceneStart; }
  static int64_t Frame() { return state.frame; }
  /// Whether the clock has come to that moment, forgiving the rounding in a sum of frames.
  static bool Reached(double moment, Clock clock) { return Now(clock) >= moment - 1e-6; }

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

  struct State {
    const ClockSource* source;
    double origin, game, real, sceneStart;
    float gameDelta, realDelta, scale;
    int64_t frame;
  };
  static void Reset(const ClockSource* source);
  static void BeginFrame();

  static inline State state{.scale = 1};
};

}  // namespace qm
