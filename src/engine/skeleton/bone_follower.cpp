#include "engine/skeleton/bone_follower.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(BoneFollower);

void BoneFollower::Describe(Schema<BoneFollower>& schema) {
  schema.Field("skeleton", &BoneFollower::skeleton)
      .Field("bone", &BoneFollower::bone)
      .Field("followsRotation", &BoneFollower::followsRotation);
}

void BoneFollower::Follow(Ref<Skeleton> target, std::string boneName) {
  skeleton = std::move(target);
  bone = std::move(boneName);
}

void BoneFollower::LateUpdate() {
  const std::optional<Affine> placement = skeleton ? skeleton->BoneToWorld(bone) : std::nullopt;
  if (!placement) return;
  GetNode().SetPosition(placement->origin);
  // By the bone's y axis, so that a mirrored figure does not stand the node on its head.
  if (followsRotation) GetNode().SetRotation(AngleOf(placement->y) - 90);
}

}  // namespace qm
