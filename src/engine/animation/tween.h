#pragma once

#include <functional>

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace qm {

enum class Repeat { Once, Loop, PingPong };

struct TweenOptions {
  float delay = 0;
  Ease ease = Ease::Linear;
  Repeat repeat = Repeat::Once;
  Clock clock = Clock::Game;
  /// After the delay, before the first step.
  Action onStart;
  /// After the last step; of a repeating tween, after that of every pass.
  Action onEnd;
};

/// A value that changes over time, and a handle to it. The last step is exactly the end value. A tween goes on while
/// its node is inactive, and ends without its callback when the node is destroyed or goes back to the pool. Several
/// may run on one node; the later one writes last.
///
///     Tween::Scale(panel, {1, 1}, 0.4f, {.ease = Ease::OutBack, .onEnd = [this] { ShowText(); }});
class Tween {
 public:
  Tween() = default;

  static Tween Value(const NodeRef& owner, float from, float to, float seconds, std::function<void(float)> set,
                     TweenOptions options = {});
  static Tween Value(const NodeRef& owner, int from, int to, float seconds, std::function<void(int)> set,
                     TweenOptions options = {});
  static Tween Value(const NodeRef& owner, Color from, Color to, float seconds, std::function<void(Color)> set,
                     TweenOptions options = {});

  // These start from what the node has when the delay is over.
  static Tween Position(const NodeRef& node, Vec3 to, float seconds, TweenOptions options = {});
  static Tween LocalPosition(const NodeRef& node, Vec3 to, float seconds, TweenOptions options = {});
  static Tween Rotation(const NodeRef& node, float toLocalDegrees, float seconds, TweenOptions options = {});
  static Tween Scale(const NodeRef& node, Vec2 to, float seconds, TweenOptions options = {});

  bool Running() const;
  /// Stops it where it is, without its callback. Harmless on one that has ended.
  void Stop() const;

 private:
  struct Run;
  class Player;

  /// `apply` is given the eased share of the way, from 0 to 1.
  static Tween Start(const NodeRef& owner, float seconds, std::function<void(float)> apply, TweenOptions options);
  template <class T>
  static Tween Property(const NodeRef& node, T (Node::*get)() const, void (Node::*set)(T), T to, float seconds,
                        TweenOptions options);

  std::weak_ptr<Run> run;
};

}  // namespace qm
