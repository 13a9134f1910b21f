/*
 * Draws pets in two forms: a small card with portrait, class, rarity and stars, and an animated
 * figure. The figure loads its skeleton first and only then passes it, with the rarity, to the
 * effect component found among its children. That component attaches itself to a bone and selects
 * an animation state by rarity, at once if it is active and otherwise when it is next enabled.
 */
#include "cards/pet_cards.h"

#include "cards/card_parts.h"
#include "data/records/pictures.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/image.h"
#include "ui/distribute_image.h"

namespace qm {
namespace {

constexpr int kFirstEffectMilliseconds = 220;
constexpr auto kBodyBone = "than";

}  // namespace

QM_COMPONENT(PetMiniCard);
QM_COMPONENT(PetUiController);
QM_COMPONENT(PetRarityFxUIController);

void PetMiniCard::Describe(Schema<PetMiniCard>& schema) {
  schema.Field("petIconImg", &PetMiniCard::petIconImg)
      .Field("classImg", &PetMiniCard::classImg)
      .Field("bgImg", &PetMiniCard::bgImg)
      .Field("stars", &PetMiniCard::stars);
}

void PetMiniCard::InitData(const PetData& pet) {
  bgImg->SetSpriteWithRare(pet.rarity);
  classImg->SetSpriteWithRare(pet.classType);
  ShowIcon(*petIconImg, Portrait(pet.skinId));
  ShowStars(stars, pet.star);
}

void PetUiController::Describe(Schema<PetUiController>& schema) {
  schema.Field("petSkeleton", &PetUiController::petSkeleton);
}

void PetUiController::InitData(std::shared_ptr<PetData> pet) {
  petData = std::move(pet);
  // A pet without an id counts as no pet, and its effect is not started.
  if (!petData || petData->id.empty()) return petSkeleton->SetActive(false);
  if (!ShowSkeleton(*petSkeleton, PetSkeleton(petData->skinId), "idle")) return;
  GetNode().GetInChildren<PetRarityFxUIController>()->Init(petSkeleton, petData->rarity);
}

void PetRarityFxUIController::Describe(Schema<PetRarityFxUIController>& schema) {
  schema.Field("boneFollower", &PetRarityFxUIController::boneFollower);
}

Task<> PetRarityFxUIController::Init(Ref<Skeleton> skeleton, int rarity) {
  // The rarity is stored before the wait so that a later call can replace it. If Init runs with 3
  // and, during the wait, again with 5, the second call shows 5 at once and the first, on waking,
  // reads 5 as well.
  wantedRarity = rarity;
  if (!std::exchange(hasInit, true)) co_await Delay(kFirstEffectMilliseconds);
  // The effect follows the bone's position but not its turning, and the reset below clears any
  // rotation the node already had.
  boneFollower->SetFollowsRotation(false);
  GetNode().SetRotation(0);
  boneFollower->Follow(skeleton, kBodyBone);
  shownRarity = wantedRarity;
  // A machine that has never been active would hide the state again when it is created.
  if (IsActive()) ShowEffect();
}

void PetRarityFxUIController::ShowEffect() {
  const Ref<StateMachine> effects = Get<StateMachine>();
  // Rarity 3 selects the state "3". Rarity 1 has no state, and neither has the 0 that stands here
  // when the node is enabled before the first Init has finished.
  if (shownRarity > 1) {
    effects->ChangeState(std::to_string(shownRarity));
  } else {
    effects->Exit();
  }
}

}  // namespace qm
