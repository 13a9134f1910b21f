#pragma once

#include "data/records/plants/equipment.h"
#include "engine/scene/template.h"
#include "engine/skeleton/bone_follower.h"

namespace qm {

/// The pet that stands beside a plant: the template battle/pets/pet. It stays unseen until it is given one.
class PetController : public Component {
 public:
  static void Describe(Schema<PetController>& schema);

  /// No pet, or one without an id, changes nothing that is seen. One whose skin the game lacks is not shown.
  void InitData(std::shared_ptr<PetData> pet, bool hasEnableRarityFx);
  const std::shared_ptr<PetData>& GetPetData() const { return petData; }

  /// 0 freezes it.
  void SetTimeScale(float timeScale) { petSkeleton->SetSpeed(timeScale); }
  void SetSkin(std::string_view skin) { petSkeleton->SetSkin(skin); }
  void OnShowPreSkill() const;

 private:
  Ref<Skeleton> petSkeleton;
  Template petFx;
  std::shared_ptr<PetData> petData;
};

/// The effect that circles a pet on the field. It lies below the pet's skeleton, on a state machine with a state for
/// each rarity above the first, named by its number.
class PetRarityFxController : public Component {
 public:
  static void Describe(Schema<PetRarityFxController>& schema);

  /// Takes effect once the plant has arrived.
  Task<> Init(int rarity);

 private:
  Ref<BoneFollower> boneFollower;
};

}  // namespace qm
