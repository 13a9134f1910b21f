#pragma once

#include "engine/skeleton/pose.h"

namespace qm {

/// One playing of an animation on a track of a skeleton.
class TrackEntry {
 public:
  /// What stopped a step short.
  struct Cue {
    /// Null for the end of the animation, or of one of its loops.
    const SkeletonAnimation::Event* event = nullptr;
  };

  TrackEntry() = default;
  TrackEntry(const SkeletonAnimation* animation, bool loop) : animation(animation), loop(loop) {}

  /// Empty while the track plays nothing.
  std::string_view Name() const { return animation ? animation->name : std::string_view(); }
  bool Loops() const { return loop; }
  /// An animation that does not loop holds its last pose once it has finished.
  bool Finished() const { return finished; }
  Pose::Moment Moment() const { return {animation, time}; }

  /// Plays up to the next cue, taking the time that it used from `seconds`. Nothing when they run out before it.
  std::optional<Cue> Step(float& seconds);

 private:
  const SkeletonAnimation* animation = nullptr;
  bool loop = false;
  bool finished = false;
  float time = 0;
  size_t nextEvent = 0;
};

}  // namespace qm
