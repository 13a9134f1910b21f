#pragma once

#include "engine/base/time.h"
#include "engine/draw/drawable.h"
#include "engine/skeleton/cross_fade.h"
#include "engine/skeleton/track_entry.h"

namespace qm {

/// Plays a cut-out skeleton, in the world or under a canvas, with its origin on the node's pivot. It takes every call
/// while it is inactive, and then stands still. Events and completions come whether or not frames are drawn; bones are
/// worked out only for drawing or when one is asked for. An unknown skin or animation is a logged error.
class Skeleton final : public Drawable {
 public:
  static constexpr int kTrackCount = 2;

  struct PlayOptions {
    bool loop = false;
    /// 0 holds the first pose.
    float speed = 1;
    /// Where both tracks key the same thing, track 1 holds.
    int track = 0;
  };

  static void Describe(Schema<Skeleton>& schema);

  // A listener may start any animation. The one that it replaces reports nothing more.
  /// The name of an event that an animation has reached.
  Signal<const std::string&> onEvent;
  /// The name of an animation that has reached its end, or the end of one loop.
  Signal<const std::string&> onComplete;

  SkeletonAsset Asset() const { return asset; }
  /// Keeps the skin, and starts the animations again, where the new asset has ones of the same names.
  void SetAsset(SkeletonAsset value);

  std::string_view SkinName() const { return skin ? skin->name : std::string_view(); }
  bool HasSkin(std::string_view name) const { return asset && asset->FindSkin(name); }
  void SetSkin(std::string_view name);

  bool HasAnimation(std::string_view name) const { return asset && asset->FindAnimation(name); }
  /// In seconds at speed 1; 0 for an unknown one.
  float Duration(std::string_view animation) const;
  /// Replaces what the track plays, and starts from the beginning even if that is the same animation.
  void Play(std::string_view animation, PlayOptions options);
  void Play(std::string_view animation) { Play(animation, {}); }
  void Loop(std::string_view animation) { Play(animation, {.loop = true}); }
  void ClearTrack(int track) { tracks.at(track) = {.plays = tracks.at(track).plays + 1}; }
  const TrackEntry& Current(int track = 0) const { return tracks.at(track).entry; }
  /// Changes the speed that `Play` gave.
  void SetTrackSpeed(int track, float value) { tracks.at(track).speed = value; }

  /// Multiplies the speeds of both tracks; 0 freezes the skeleton.
  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  void SetClock(Clock value) { clock = value; }

  const SkeletonMaterial& Material() const { return material; }
  void SetMaterial(const SkeletonMaterial& value) { material = value; }
  void SetGrey(bool value) { material.grey = value; }
  void SetOverlay(Color value) { material.overlay = value; }

  /// Where a bone lies in the world now; nothing when the skin lacks it.
  std::optional<Affine> BoneToWorld(std::string_view bone) const;
  /// The pose that is drawn; it needs an asset. Only this shows a cross-fade, which so never moves a muzzle.
  Pose DrawnPose() const;

 private:
  struct Track {
    TrackEntry entry;
    float speed = 1;
    /// Counts the entries, to tell when a listener has replaced one.
    int plays = 0;
  };

  void ApplyFileSettings();
  void OnEnable() override;
  void Animate() override;
  void Advance(Track& track);
  void Draw(DrawList& list) override;
  std::array<Pose::Moment, kTrackCount> Moments() const;

  SkeletonAsset asset;
  const SkeletonSkin* skin = nullptr;
  std::array<Track, kTrackCount> tracks;
  float speed = 1;
  Clock clock = Clock::Game;
  SkeletonMaterial material;

  /// Over how many seconds an animation that is replaced on track 0 fades into the next.
  float crossFadeSeconds = 0;
  CrossFade crossFade;
  /// Whether a frame has passed since it was enabled. Before that there is nothing to fade from.
  bool hasBeenSeen = false;

  std::string firstSkin, firstAnimation;
  bool firstLoops = true;
  /// Whether the file's animation starts again whenever the skeleton is enabled, as a pooled effect needs.
  bool replayOnEnable = false;
};

}  // namespace qm
