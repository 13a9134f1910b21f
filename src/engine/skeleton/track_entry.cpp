#include "engine/skeleton/track_entry.h"

namespace qm {

std::optional<TrackEntry::Cue> TrackEntry::Step(float& seconds) {
  if (!animation || finished || seconds < 0) return std::nullopt;

  const SkeletonAnimation::Event* event =
      nextEvent < animation->events.size() ? &animation->events[nextEvent] : nullptr;
  const float due = event ? event->time : animation->duration;
  if (time + seconds < due) {
    time += std::exchange(seconds, 0);
    return std::nullopt;
  }
  seconds = std::max(seconds - (due - time), 0.f);
  time = due;
  if (event) {
    ++nextEvent;
  } else if (loop) {
    time = 0;
    nextEvent = 0;
    // A loop without length would complete for ever; it does so once a frame.
    if (animation->duration <= 0) seconds = -1;
  } else {
    finished = true;
  }
  return Cue{event};
}

}  // namespace qm
