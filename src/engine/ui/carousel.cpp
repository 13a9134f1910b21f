/*
 * Keeps a fractional position that a drag, a glide or the wheel moves. Each change goes through
 * MoveTo, which reports it. A drag and a glide exclude each other: beginning a drag drops the
 * glide, and ScrollTo ends the drag. Letting go hands over to ScrollTo, with the speed that Update
 * measured during the drag. When wrapping, the stored position may run past the count; only
 * reported values are wrapped.
 */
#include "engine/ui/carousel.h"

#include "engine/base/time.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/hit_area.h"

namespace qm {
namespace {

constexpr float kSnapSeconds = 0.3f;
/// A flick carries as far as its speed would in this time, but no more than one item.
constexpr float kFlickSeconds = 0.15f;
constexpr float kVelocityTracking = 10;
/// How many items a drag can go beyond an end.
constexpr float kLongestStretch = 0.4f;

}  // namespace

QM_COMPONENT(Carousel);

void Carousel::Describe(Schema<Carousel>& schema) {
  schema.Field("totalCount", &Carousel::totalCount).Field("wrap", &Carousel::wrap);
  schema.Field("vertical", &Carousel::vertical).Field("itemSpacing", &Carousel::itemSpacing);
  schema.Field("draggable", &Carousel::draggable);
}

void Carousel::OnCreate() { HitArea::Of(GetNode()); }

void Carousel::OnDisable() { LetGo(); }

void Carousel::ScrollTo(float target, float seconds, Ease ease, Action onArrival) {
  dragOrigin.reset();
  target = InRange(target);
  // With 5 items, going from 4 to 0 has a remainder of 1, so it glides on to 5, which is reported
  // as 0.
  if (wrap && totalCount > 0) target = position + std::remainder(target - position, static_cast<float>(totalCount));
  glide = {position, target, seconds, ease, std::move(onArrival)};
  onSelectionChanged.Emit(static_cast<int>(Wrapped(std::round(target))));
  // A listener of the signal may have scrolled and finished that glide already, hence the second
  // check.
  if (seconds <= 0 && glide) Advance(0);
}

void Carousel::Update() {
  const float deltaTime = Time::Delta(Clock::Real);
  if (glide) Advance(deltaTime);
  // A zero delta would divide by zero. Blending in each frame's speed smooths out jitter in the
  // drag.
  if (dragOrigin && deltaTime > 0) {
    velocity =
        Lerp(velocity, (position - std::exchange(lastPosition, position)) / deltaTime, deltaTime * kVelocityTracking);
  }
}

void Carousel::Advance(float deltaTime) {
  glide->elapsed += deltaTime;
  if (glide->elapsed < glide->seconds) {
    return MoveTo(glm::mix(glide->from, glide->to, Eased(glide->ease, glide->elapsed / glide->seconds)));
  }
  // The glide is taken out first, so that a listener or onArrival can start a new one that is not
  // erased here.
  const Glide ended = *std::exchange(glide, std::nullopt);
  MoveTo(ended.to);
  if (ended.onArrival) ended.onArrival();
}

void Carousel::OnBeginDrag(const PointerEvent& event) {
  if (!draggable) return;
  glide.reset();
  velocity = 0;
  lastPosition = position;
  // Measured from where the press began, so the movement before the drag was recognised counts
  // too.
  dragOrigin = position - ItemsAt({.position = event.pressPosition});
}

void Carousel::OnDrag(const PointerEvent& event) {
  if (!dragOrigin) return;
  const float wanted = *dragOrigin + ItemsAt(event), beyond = wanted - InRange(wanted);
  // The excess approaches but never reaches kLongestStretch: one item beyond the end shows as 0.2.
  // A wrapping carousel has no excess.
  MoveTo(InRange(wanted) + kLongestStretch * beyond / (1 + std::abs(beyond)));
}

void Carousel::OnScroll(const PointerEvent& event) {
  const float turn = event.wheel.x + event.wheel.y;
  // One item per glide; turns that arrive during it are ignored.
  if (draggable && !dragOrigin && !glide && turn != 0) ScrollTo(std::round(position) - glm::sign(turn), kSnapSeconds);
}

void Carousel::LetGo() {
  // At 2.3 and 2 items per second this rounds 2.6 and snaps to 3; at rest it would snap back to 2.
  if (dragOrigin) ScrollTo(std::round(position + std::clamp(velocity * kFlickSeconds, -1.f, 1.f)), kSnapSeconds);
}

void Carousel::MoveTo(float value) {
  position = value;
  onPositionChanged.Emit(ScrollPosition());
}

float Carousel::Wrapped(float value) const {
  // glm::mod takes the sign of the divisor, so -1 of 5 items becomes 4.
  return wrap && totalCount > 0 ? glm::mod(value, static_cast<float>(totalCount)) : value;
}

float Carousel::InRange(float value) const {
  // The inner max keeps the bounds in order when there are no items.
  return wrap ? value : std::clamp(value, 0.f, static_cast<float>(std::max(totalCount - 1, 0)));
}

float Carousel::ItemsAt(const PointerEvent& event) const {
  const Vec2 point = event.In(GetNode());
  // Dragging left or up leads to later items. itemSpacing must not be 0.
  return (vertical ? point.y : -point.x) / itemSpacing;
}

}  // namespace qm
