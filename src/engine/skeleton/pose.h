#pragma once

#include "engine/skeleton/skeleton_data.h"

namespace qm {

/// How a whole skeleton is coloured, beyond its tint.
struct SkeletonMaterial {
  bool grey = false;
  /// A flat colour laid over the figure, as strongly as its opacity says: white for a hit, black for a shadow.
  Color overlay = kClear;
  bool operator==(const SkeletonMaterial&) const = default;
};

/// Where the bones of a skin are at one moment, in pixels from the skeleton's origin.
class Pose {
 public:
  struct Moment {
    const SkeletonAnimation* animation = nullptr;
    float time = 0;
  };

  /// Of two moments that key the same thing, the later in the list holds. With a `fadingShare` above 0, the bones are
  /// drawn that far towards the pose of `fading`.
  Pose(SkeletonAsset asset, const SkeletonSkin& skin, std::span<const Moment> moments,
       std::span<const Moment> fading = {}, float fadingShare = 0);

  /// The bone's axes, with the origin on its pivot. Nothing when the skin lacks it.
  std::optional<Affine> Bone(std::string_view name) const;
  /// The same of the pose at those moments, working out that bone and its forebears alone.
  static std::optional<Affine> OneBone(SkeletonAsset asset, const SkeletonSkin& skin, std::span<const Moment> moments,
                                       std::string_view name);
  /// The rectangle around all that is visible.
  Rect Bounds() const;
  void Draw(DrawList& list, const SkeletonMaterial& material = {}) const;

 private:
  struct PosedBone {
    /// From the rest pose to this one.
    Affine transform;
    Color color = kWhite;
  };

  const SkeletonSkin& skin;
  std::vector<PosedBone> bones;
};

}  // namespace qm
