#pragma once

#include "engine/skeleton/skeleton.h"

namespace qm {

/// Pins its node to a bone of a skeleton. While there is no such bone the node stays where it is.
class BoneFollower final : public Component {
 public:
  static void Describe(Schema<BoneFollower>& schema);

  void Follow(Ref<Skeleton> target, std::string boneName);
  void SetFollowsRotation(bool value) { followsRotation = value; }

 private:
  void LateUpdate() override;

  Ref<Skeleton> skeleton;
  std::string bone;
  bool followsRotation = true;
};

}  // namespace qm
