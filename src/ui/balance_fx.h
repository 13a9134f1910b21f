#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "engine/scene/template.h"

namespace qm {

/// How a shown balance changes, on any bar that shows one: its count rolls from the old value to the new, and pictures
/// of what is spent fly off its icon.
class BalanceFx {
 public:
  static constexpr float kRollSeconds = 0.5f;
  static constexpr float kRollDelay = 0.2f;
  static constexpr int kCoinPictures = 5;

  /// Rolls a count from `from` by `change`, linearly over 0.5 s after 0.2 s of game time, writing each step through
  /// `show`. `onStart` runs when the delay is over, `onEnd` after the last step.
  template <class Number>
  static void Roll(const NodeRef& owner, Number from, Number change, std::function<void(Number)> show,
                   Action onStart = {}, Action onEnd = {}) {
    Tween::Value(owner, from, from + change, kRollSeconds, std::move(show),
                 {.delay = kRollDelay, .onStart = std::move(onStart), .onEnd = std::move(onEnd)});
  }

  /// The same, writing each step through one of the bar's own writers; the roll ends with the bar.
  template <std::derived_from<Component> Bar, class Number>
  static void Roll(Bar* bar, Number from, Number change, void (Bar::*show)(Number), Action onStart = {},
                   Action onEnd = {}) {
    Roll(bar, from, change, std::function<void(Number)>(std::bind_front(show, bar)), std::move(onStart),
         std::move(onEnd));
  }

  /// Sends `count` pictures from the pool, as children of `parent`, off `icon` by `travel` in 0.5 s of real time; each
  /// goes back to the pool when it arrives. Several start scattered within half a unit of the icon, 0.04 s apart; a
  /// single one starts at the icon, after 0.04 s.
  static void FlyOff(const NodeRef& parent, const Template& picture, const Node& icon, Vec3 travel, int count);
};

}  // namespace qm
