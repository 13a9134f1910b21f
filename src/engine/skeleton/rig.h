#pragma once

#include <span>

#include "engine/draw/atlas_index.h"
#include "engine/skeleton/skeleton_file.h"

namespace qm {

/// The bones of one skin: its groups joined with the bones that the skeleton declares. Parents come before their
/// children, and the root is first. Coordinates are those of the SVG with y turned up.
class Rig {
 public:
  static constexpr std::string_view kRoot = "root";

  struct Bone {
    int parent = -1;
    Vec2 pivot{0};
    bool hidden = false;
  };

  /// Throws std::runtime_error when a bone hangs from itself.
  Rig(const SkeletonFile& file, std::span<const BakedGroup> groups);

  const std::vector<Bone>& Bones() const { return bones; }
  std::optional<int> Find(std::string_view name) const;
  /// The bone of each of the animation's timelines, or -1 where this rig lacks it. Worked out once for an animation,
  /// which lives as long as the rig: both belong to a skeleton that is never unloaded.
  const std::vector<int>& TimelineBones(const SkeletonAnimation& animation) const;

 private:
  int Add(const std::string& name, const SkeletonFile& file, std::span<const BakedGroup> groups, size_t depth);

  std::vector<Bone> bones;
  std::map<std::string, int, std::less<>> indices;
  mutable std::unordered_map<const SkeletonAnimation*, std::vector<int>> timelineBones;
};

}  // namespace qm
