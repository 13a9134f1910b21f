#pragma once

#include <cstdint>

namespace qm {

/// A stream of draws: the same seed gives the same stream on every machine. Tests override it to load the dice.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) : state(seed) {}
  virtual ~RandomSource() = default;

  /// Uniform over [min, max); `min` when the range is empty.
  virtual int Int(int min, int max);
  /// Uniform over [min, max].
  virtual float Float(float min, float max);

 private:
  uint64_t Next();
  uint64_t state;
};

/// The running engine's draws. What is only for show draws whether or not it is seen or heard, so that a seeded run
/// goes the same drawn or undrawn, with sound or without.
class Random {
 public:
  /// Uniform over [min, max).
  static int Range(int min, int max) { return Source().Int(min, max); }
  /// Uniform over [min, max].
  static float Range(float min, float max) { return Source().Float(min, max); }

 private:
  friend class Engine;
  static RandomSource& Source();
  static inline RandomSource* source = nullptr;
};

}  // namespace qm
