#pragma once

#include <array>

#include "battle/combat/timed_effect.h"

namespace qm {

/// A number that is in force for a time, and 0 otherwise.
struct TimedValue {
  void Set(Component& owner, float amount, float seconds, Action onEnd = {});

  float value = 0;
  TimedEffect effect;
};

/// An effect of which several runs add up, each with its own time.
template <size_t Limit>
struct StackedEffect {
  /// Does nothing while `Limit` runs are in force.
  void Add(Component& owner, float seconds, const Action& begin, Action end) {
    const auto spare = std::ranges::find(runs, false, &TimedEffect::InForce);
    if (spare != runs.end()) spare->Start(owner, seconds, begin, std::move(end));
  }

  std::array<TimedEffect, Limit> runs;
};

/// All that skills, pets and bosses can put on one plant.
struct PlantEffects {
  static constexpr int INCREASE_HP_BASE_NUM = 3;
  static constexpr int INCREASE_DEF_BASE_NUM = 3;

  /// Runs the end step of every effect that is in force.
  void EndAll();

  TimedValue debuffHealing, debuffDef, buffDef, buffAtk, buffAS;
  /// Health points that are lost before the real ones.
  TimedValue virtualHP;
  TimedEffect shield, untouchable, stun;
  StackedEffect<INCREASE_HP_BASE_NUM> increaseHpBase;
  StackedEffect<INCREASE_DEF_BASE_NUM> increaseDefBase;
};

}  // namespace qm
