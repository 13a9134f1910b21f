#pragma once

#include "data/records/plants/equipment.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace qm {

class BoneFollower;
class DistributeImage;
class Image;
class Skeleton;

/// The small card of a pet: the template cards/pet_card.
class PetMiniCard : public Component {
 public:
  static void Describe(Schema<PetMiniCard>& schema);

  void InitData(const PetData& pet);

 private:
  Ref<Image> petIconImg;
  Ref<DistributeImage> classImg, bgImg;
  std::vector<Ref<Node>> stars;
};

/// An idling pet with the effect of its rarity: the template cards/pet_figure.
class PetUiController : public Component {
 public:
  static void Describe(Schema<PetUiController>& schema);

  /// Shows nothing for no pet, for one without an id and for one whose skin the game lacks.
  void InitData(std::shared_ptr<PetData> pet);
  const std::shared_ptr<PetData>& GetPetData() const { return petData; }

 private:
  Ref<Skeleton> petSkeleton;
  std::shared_ptr<PetData> petData;
};

/// The effect that clings to a pet. Its node is a state machine with a state for each rarity above the first, named by
/// its number.
class PetRarityFxUIController : public Component {
 public:
  static void Describe(Schema<PetRarityFxUIController>& schema);

  /// The first call takes effect after a moment; the latest call always holds.
  Task<> Init(Ref<Skeleton> skeleton, int rarity);

 private:
  void OnEnable() override { ShowEffect(); }
  void ShowEffect();

  Ref<BoneFollower> boneFollower;
  bool hasInit = false;
  int wantedRarity = 0, shownRarity = 0;
};

}  // namespace qm
