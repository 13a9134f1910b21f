/*
 * Plays animations on two tracks and draws the pose that they give together. Animate steps the
 * tracks by clock time and emits their cues; Draw and BoneToWorld only read the moments that the
 * tracks have reached. Play replaces a whole entry and raises the track's count, which is how
 * Advance notices that a listener has stepped in. The skin is a pointer into the asset's data, so
 * SetAsset has to look it up again along with the animations.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/guarded.h"

namespace qm {

QM_COMPONENT(Skeleton);

void Skeleton::Describe(Schema<Skeleton>& schema) {
  schema.Base<Drawable>()
      .Property("asset", &Skeleton::SetAsset)
      .Field("skin", &Skeleton::firstSkin)
      .Field("animation", &Skeleton::firstAnimation)
      .Field("loop", &Skeleton::firstLoops)
      .Field("replayOnEnable", &Skeleton::replayOnEnable)
      .Field("speed", &Skeleton::speed)
      .Field("crossFade", &Skeleton::crossFadeSeconds)
      .Field("clock", &Skeleton::clock)
      .Property("grey", &Skeleton::SetGrey)
      .Property("overlay", &Skeleton::SetOverlay)
      .Field("onComplete", &Skeleton::onComplete)
      .AfterRead(&Skeleton::ApplyFileSettings);
}

// The names wait in plain fields because they can be checked only against an asset. An unknown one
// throws here, whereas SetSkin and Play would just log it.
void Skeleton::ApplyFileSettings() {
  if (!firstSkin.empty()) {
    if (!HasSkin(firstSkin)) throw std::invalid_argument(fmt::format("there is no skin \"{}\"", firstSkin));
    SetSkin(firstSkin);
  }
  if (!firstAnimation.empty()) {
    if (!HasAnimation(firstAnimation)) {
      throw std::invalid_argument(fmt::format("there is no animation \"{}\"", firstAnimation));
    }
    Play(firstAnimation, {.loop = firstLoops});
  }
}

void Skeleton::OnEnable() {
  crossFade = {};
  // Cleared before Play, so that the replay does not fade from the pose held before the skeleton
  // was disabled.
  hasBeenSeen = false;
  if (replayOnEnable) Play(firstAnimation, {.loop = firstLoops});
}

void Skeleton::SetAsset(SkeletonAsset value) {
  asset = value;
  crossFade = {};
  // SkinName still reads the old skin here, so its name is looked up in the new asset. Failing
  // that the first skin serves, which takes an asset with at least one.
  skin = asset ? asset->FindSkin(SkinName()) : nullptr;
  if (asset && !skin) skin = &asset->skins.front();
  for (Track& track : tracks) {
    // The old entry points into the old asset, so it is rebuilt by name and starts at time 0. The
    // track keeps its speed.
    track.entry = {asset ? asset->FindAnimation(track.entry.Name()) : nullptr, track.entry.Loops()};
    ++track.plays;
  }
}

void Skeleton::SetSkin(std::string_view name) {
  if (!HasSkin(name)) return Log::Error("{}: the skeleton has no skin \"{}\"", GetNode().Path(), name);
  skin = asset->FindSkin(name);
}

float Skeleton::Duration(std::string_view animation) const {
  return HasAnimation(animation) ? asset->FindAnimation(animation)->duration : 0;
}

void Skeleton::Play(std::string_view animation, PlayOptions options) {
  if (!HasAnimation(animation)) {
    return Log::Error("{}: the skeleton has no animation \"{}\"", GetNode().Path(), animation);
  }
  Track& track = tracks.at(options.track);
  const SkeletonAnimation* next = asset->FindAnimation(animation);
  // The fade must begin before the entry is overwritten, as it starts from the moment that the old
  // one had reached.
  if (options.track == 0 && hasBeenSeen) crossFade.Begin(track.entry.Moment(), next, crossFadeSeconds);
  track = {{next, options.loop}, options.speed, track.plays + 1};
}

std::optional<Affine> Skeleton::BoneToWorld(std::string_view bone) const {
  std::optional<Affine> local = asset ? Pose::OneBone(asset, *skin, Moments(), bone) : std::nullopt;
  if (!local) return std::nullopt;
  // Only the origin is turned from pixels into the node's units; the axes keep the bone's own
  // scale.
  local->origin *= PixelSize();
  return GetNode().LocalToWorld() * *local;
}

void Skeleton::Animate() {
  hasBeenSeen = true;
  // Advanced before the tracks, so a fade that a listener starts below does not lose this frame's
  // time.
  crossFade.Advance(Time::Delta(clock) * speed);
  for (Track& track : tracks) Advance(track);
}

void Skeleton::Advance(Track& track) {
  float seconds = Time::Delta(clock) * speed * track.speed;
  if (seconds <= 0) return;
  // A long frame holds many cues, and a listener may replace the entry, freeze the skeleton or put it away.
  for (const int plays = track.plays; plays == track.plays && speed > 0 && IsActiveAndEnabled();) {
    const std::optional<TrackEntry::Cue> cue = track.entry.Step(seconds);
    if (!cue) return;
    Guarded(&GetNode(), [&] {
      if (cue->event) return onEvent.Emit(cue->event->name);
      onComplete.Emit(track.entry.Moment().animation->name);
    });
  }
}

void Skeleton::Draw(DrawList& list) {
  if (!asset) return;
  list.state.transform = list.state.transform * Affine::From(Vec2(0), 0, Vec2(PixelSize()));
  DrawnPose().Draw(list, material);
}

Pose Skeleton::DrawnPose() const {
  // Track 1 is in both lists, so a fade blends only what track 0 replaced.
  return {asset, *skin, Moments(), std::array{crossFade.From(), tracks[1].entry.Moment()}, crossFade.Share()};
}

std::array<Pose::Moment, Skeleton::kTrackCount> Skeleton::Moments() const {
  return {tracks[0].entry.Moment(), tracks[1].entry.Moment()};
}

}  // namespace qm
