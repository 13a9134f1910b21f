/*
 * Play chooses a clip and a time in it, Animate moves that time on, and Show writes what the
 * tracks hold at that time to their nodes. `clip` points into `clips`, so that vector must stay
 * unchanged once a clip has been chosen. Animate and Show use `clip` unchecked: `playing` and
 * `askedWhileInactive` are set only after Play has found one.
 */
#include "engine/animation/animator.h"

#include "engine/base/log.h"
#include "engine/draw/drawable.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"

namespace qm {
namespace {

void SetAlpha(const Node& node, float alpha) {
  if (const auto group = node.Get<CanvasGroup>()) return group->SetOpacity(alpha);
  if (const auto drawable = node.Get<Drawable>()) drawable->SetOpacity(alpha);
}

}  // namespace

QM_COMPONENT(Animator);

void Animator::Describe(Schema<Animator>& schema) {
  schema.Field("Clip", &Animator::clips).Field("play", &Animator::firstState);
  schema.Field("clock", &Animator::clock).Field("speed", &Animator::speed).AfterRead(&Animator::CheckFirstState);
}

void Animator::Clip::Describe(Schema<Clip>& schema) {
  schema.Field("name", &Clip::name).Field("duration", &Clip::duration).Field("loop", &Clip::loop);
  schema.Field("Track", &Clip::tracks).AfterRead(&Clip::Measure);
}

void Animator::Track::Describe(Schema<Track>& schema) {
  schema.Field("node", &Track::node).Field("move", &Track::move).Field("scale", &Track::scale);
  schema.Field("rotation", &Track::rotation).Field("size", &Track::size).Field("alpha", &Track::alpha);
  schema.Field("color", &Track::color).Field("active", &Track::active);
}

float Animator::Track::Duration() const {
  return std::max({move.Duration(), scale.Duration(), rotation.Duration(), size.Duration(), alpha.Duration(),
                   color.Duration(), active.Duration()});
}

// A written duration can only grow here: 0.5 with a last key at 0.8 becomes 0.8, while 2 stays 2
// and the last values hold for the rest.
void Animator::Clip::Measure() {
  for (const Track& track : tracks) {
    if (!track.node) throw std::invalid_argument("a track needs a node");
    duration = std::max(duration, track.Duration());
  }
}

void Animator::CheckFirstState() {
  if (!firstState.empty() && !Has(firstState)) throw std::invalid_argument("there is no clip " + firstState);
}

void Animator::Play(std::string_view state, float from) {
  const Clip* wanted = Find(state);
  if (!wanted) return Log::Error("{}: the animator has no state {}", GetNode().Path(), state);
  clip = wanted;
  time = from * clip->duration;
  playing = true;
  // An inactive animator writes nothing yet; OnEnable later shows this moment in place of the
  // first state.
  askedWhileInactive = !IsActiveAndEnabled();
  if (!askedWhileInactive) Show();
}

void Animator::Hold(std::string_view state, float at) {
  Play(state, at);
  playing = false;
}

void Animator::OnEnable() {
  if (std::exchange(askedWhileInactive, false)) {
    Show();
  } else if (!firstState.empty()) {
    Play(firstState);
  }
}

void Animator::Animate() {
  if (!playing) return;
  time += Time::Delta(clock) * speed;
  if (clip->loop && clip->duration > 0) {
    // The remainder carries over, so a loop keeps its pace: 1.05 in a clip of 1 second becomes
    // 0.05.
    time = std::fmod(time, clip->duration);
  } else if (time >= clip->duration) {
    // Show still runs once below, and since keyframes hold their last value past their end, the
    // clip finishes exactly on it.
    playing = false;
  }
  Show();
}

// The search runs from the back, so of two clips with one name the later counts.
const Animator::Clip* Animator::Find(std::string_view state) const {
  const auto found = std::ranges::find(clips.rbegin(), clips.rend(), state, &Clip::name);
  return found == clips.rend() ? nullptr : &*found;
}

void Animator::Show() {
  for (const Track& track : clip->tracks) {
    if (track.node) Show(track);
  }
}

void Animator::Show(const Track& track) {
  Node& target = *track.node;
  if (!track.move.Empty()) Displace(target, track.move.At(time));
  if (!track.scale.Empty()) target.SetScale(Vec2(track.scale.At(time)));
  if (!track.rotation.Empty()) target.SetLocalRotation(track.rotation.At(time).x);
  if (!track.size.Empty()) target.SetSize(track.size.At(time));
  if (!track.color.Empty()) target.Get<Drawable>()->SetColor(track.color.At(time));
  if (!track.alpha.Empty()) SetAlpha(target, track.alpha.At(time).x);
  if (!track.active.Empty()) target.SetActive(track.active.At(time).x > 0.5f);
}

// When a layout or the game has moved the node meanwhile, that is its new place of rest.
void Animator::Displace(Node& target, Vec2 offset) {
  const Vec2 now = target.AnchoredPosition();
  const auto known = std::ranges::find_if(displaced, [&](const Displaced& it) { return it.node == &target; });
  Displaced& entry = known == displaced.end() ? displaced.emplace_back(target, now, now) : *known;
  // With rest 100 and offset 10 the node is put at 110. Found at 110 again, it keeps its rest;
  // found at 50, it takes 50 as the new rest, and an offset of 12 then gives 62.
  if (now != entry.written) entry.rest = now;
  entry.written = entry.rest + offset;
  target.SetAnchoredPosition(entry.written);
}

}  // namespace qm
