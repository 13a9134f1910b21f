/*
 * Start wraps every kind of tween in a Run, whose `apply` takes an eased share, and hands it to
 * the Player, which steps it in the Animate phase until it no longer counts as running. The Player
 * owns the runs and a Tween holds only a weak pointer, so dropping the handle does not stop the
 * tween. Each Run remembers its owner's spawn count, which ties it to one life of a pooled node.
 */
#include "engine/animation/tween.h"

#include "engine/scene/engine.h"
#include "engine/scene/guarded.h"

namespace qm {
namespace {

/// Unlike Lerp, this lets an ease overshoot.
template <class T>
T Blend(const T& from, const T& to, float share) {
  // Adding the difference can miss `to` by a rounding error, so the full share gives `to` itself.
  return share == 1 ? to : from + (to - from) * share;
}

}  // namespace

struct Tween::Run {
  bool Running() const { return !stopped && owner && owner->SpawnCount() == spawnCount; }

  void Step() {
    if (!Time::Reached(passStart, options.clock)) return;
    if (!std::exchange(started, true) && options.onStart) options.onStart();
    // The callback may have stopped this tween or destroyed its owner; the same holds after
    // `apply`.
    if (!Running()) return;

    const bool passOver = Time::Reached(passStart + seconds, options.clock);
    const float progress = passOver ? 1 : static_cast<float>((Time::Now(options.clock) - passStart) / seconds);
    // On the way back a progress of 0.25 eases 0.75, and the last step eases 0, which is exactly
    // the start value.
    apply(Eased(options.ease, backwards ? 1 - progress : progress));
    if (!passOver || !Running()) return;

    // The next pass starts where this one was due to end, so late frames do not add up: a pass of
    // 0.5 seconds from 2.0, seen to be over at 2.52, is followed by one from 2.5. All of this is
    // settled before `onEnd`, which therefore finds a single-pass tween already ended.
    passStart += seconds;
    backwards = options.repeat == Repeat::PingPong && !backwards;
    stopped = options.repeat == Repeat::Once;
    if (options.onEnd) options.onEnd();
  }

  Ref<Node> owner;
  int spawnCount;
  double passStart;
  float seconds;
  std::function<void(float)> apply;
  TweenOptions options;
  bool started = false;
  bool backwards = false;
  bool stopped = false;
};

class Tween::Player final : public System {
 public:
  std::vector<std::shared_ptr<Run>> runs;

 private:
  void Step(Phase phase) override {
    if (phase != Phase::Animate) return;
    // A callback may start tweens, which grows `runs` during the loop. The index outlives a
    // reallocation, the fixed count leaves new runs for the next pass, and erasing waits until the
    // loop is over.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
      Run& run = *runs[i];
      if (run.Running() && !Guarded(run.owner.Get(), [&] { run.Step(); })) run.stopped = true;
    }
    std::erase_if(runs, [](const auto& run) { return !run->Running(); });
  }
};

Tween Tween::Start(const NodeRef& owner, float seconds, std::function<void(float)> apply, TweenOptions options) {
  const double start = Time::Now(options.clock) + options.delay;
  Tween tween;
  tween.run = Engine::Get<Player>().runs.emplace_back(
      std::make_shared<Run>(owner, owner->SpawnCount(), start, seconds, std::move(apply), std::move(options)));
  return tween;
}

template <class T>
Tween Tween::Property(const NodeRef& node, T (Node::*get)() const, void (Node::*set)(T), T to, float seconds,
                      TweenOptions options) {
  auto apply = [=, from = std::optional<T>()](float share) mutable {
    // Read on the first step, after the delay and `onStart`, and then kept, so each pass of a loop
    // starts from the same value.
    if (!from) from = (*node.*get)();
    (*node.*set)(Blend(*from, to, share));
  };
  return Start(node, seconds, std::move(apply), std::move(options));
}

Tween Tween::Value(const NodeRef& owner, float from, float to, float seconds, std::function<void(float)> set,
                   TweenOptions options) {
  return Start(owner, seconds, [=](float share) { set(Blend(from, to, share)); }, std::move(options));
}

Tween Tween::Value(const NodeRef& owner, int from, int to, float seconds, std::function<void(int)> set,
                   TweenOptions options) {
  // Double keeps large integers exact where float would round them. The cast drops the fraction:
  // from 0 to 10, a share of 0.99 still gives 9.
  const auto apply = [=](float share) { set(static_cast<int>(Blend<double>(from, to, share))); };
  return Start(owner, seconds, apply, std::move(options));
}

Tween Tween::Value(const NodeRef& owner, Color from, Color to, float seconds, std::function<void(Color)> set,
                   TweenOptions options) {
  return Start(owner, seconds, [=](float share) { set(Blend(from, to, share)); }, std::move(options));
}

Tween Tween::Position(const NodeRef& node, Vec3 to, float seconds, TweenOptions options) {
  return Property(node, &Node::Position, &Node::SetPosition, to, seconds, std::move(options));
}

Tween Tween::LocalPosition(const NodeRef& node, Vec3 to, float seconds, TweenOptions options) {
  return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds, std::move(options));
}

Tween Tween::Rotation(const NodeRef& node, float toLocalDegrees, float seconds, TweenOptions options) {
  return Property(node, &Node::LocalRotation, &Node::SetLocalRotation, toLocalDegrees, seconds, std::move(options));
}

Tween Tween::Scale(const NodeRef& node, Vec2 to, float seconds, TweenOptions options) {
  return Property(node, &Node::Scale, &Node::SetScale, to, seconds, std::move(options));
}

bool Tween::Running() const {
  const auto state = run.lock();
  return state && state->Running();
}

void Tween::Stop() const {
  if (const auto state = run.lock()) state->stopped = true;
}

}  // namespace qm
