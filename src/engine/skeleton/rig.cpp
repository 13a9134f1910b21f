/*
 * Flattens a skin's groups and the declared bones into one array. The constructor seeds the root
 * at index 0, then adds the groups and after them the declared bones. Add recurses to the parent
 * before it appends, so every parent has a lower index than its children.
 */
#include "engine/skeleton/rig.h"

namespace qm {
namespace {
Vec2 TurnedUp(Vec2 point) { return {point.x, -point.y}; }
}  // namespace

Rig::Rig(const SkeletonFile& file, std::span<const BakedGroup> groups) {
  bones.push_back({.pivot = TurnedUp(file.origin)});
  indices.emplace(kRoot, 0);
  for (const BakedGroup& group : groups) Add(group.name, file, groups, 0);
  for (const auto& [name, bone] : file.bones) Add(name, file, groups, 0);
}

std::optional<int> Rig::Find(std::string_view name) const {
  const auto found = indices.find(name);
  return found == indices.end() ? std::nullopt : std::optional(found->second);
}

const std::vector<int>& Rig::TimelineBones(const SkeletonAnimation& animation) const {
  // The list is filled only on first use. References into an unordered_map survive rehashing, so a
  // returned list stays valid while others are added.
  auto [entry, added] = timelineBones.try_emplace(&animation);
  if (added) {
    for (const SkeletonAnimation::Timeline& timeline : animation.timelines) {
      entry->second.push_back(Find(timeline.bone).value_or(-1));
    }
  }
  return entry->second;
}

int Rig::Add(const std::string& name, const SkeletonFile& file, std::span<const BakedGroup> groups, size_t depth) {
  if (name.empty()) return 0;
  if (const std::optional<int> known = Find(name)) return *known;
  // A chain without a cycle holds each name at most once: with 2 groups and 1 declared bone, depth
  // 4 proves a cycle.
  if (depth > groups.size() + file.bones.size()) {
    throw std::runtime_error(fmt::format("the bone \"{}\" hangs from itself", name));
  }

  const auto drawn = std::ranges::find(groups, name, &BakedGroup::name);
  BakedGroup group = drawn == groups.end() ? BakedGroup() : *drawn;
  // A declared parent overrides the drawn one, but a declared pivot only fills a gap.
  if (const auto declared = file.bones.find(name); declared != file.bones.end()) {
    if (!declared->second.parent.empty()) group.parent = declared->second.parent;
    if (!group.pivot) group.pivot = declared->second.pivot;
  }
  const int parent = Add(group.parent, file, groups, depth + 1);
  // This skin lacks the bone, so what would hang from it hangs from its parent.
  if (drawn == groups.end() && !group.pivot) return parent;

  // The parent's pivot is turned up already, so it is taken as it is.
  bones.push_back({parent, group.pivot ? TurnedUp(*group.pivot) : bones[parent].pivot, group.hidden});
  return indices[name] = static_cast<int>(bones.size()) - 1;
}

}  // namespace qm
