/*
 * Shows a pet's skeleton in the skin that its record names, plays a short effect before a skill,
 * and ties a rarity effect to a bone of that skeleton. InitData shows the skin first and starts
 * the rarity effect only if that worked.
 */
#include "battle/pets/pet_controller.h"

#include "cards/card_parts.h"
#include "core/smart_pool.h"
#include "data/records/pictures.h"
#include "engine/animation/state_machine.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr Vec3 kPreSkillOffset{0, 1, 0};
constexpr float kPreSkillSeconds = 1;
constexpr int kRarityFxDelayMs = 2000;

}  // namespace

QM_COMPONENT(PetController);
QM_COMPONENT(PetRarityFxController);

void PetController::Describe(Schema<PetController>& schema) {
  schema.Field("petSkeleton", &PetController::petSkeleton).Field("petFx", &PetController::petFx);
}

void PetController::InitData(std::shared_ptr<PetData> pet, bool hasEnableRarityFx) {
  petData = std::move(pet);
  // The record is already stored at this point, so GetPetData returns it even when nothing is
  // shown.
  if (!petData || petData->id.empty()) return;
  if (!ShowSkeleton(*petSkeleton, PetSkeleton(petData->skinId), "idle")) {
    return Log::Warning("no pet has the skin \"{}\"", petData->skinId);
  }
  // The task is not awaited, so nothing here may rely on the rarity state being set.
  if (hasEnableRarityFx) GetNode().GetInChildren<PetRarityFxController>()->Init(petData->rarity);
}

void PetController::OnShowPreSkill() const {
  Pools().Despawn(Pools().Spawn(petFx, Position() + kPreSkillOffset), kPreSkillSeconds);
}

void PetRarityFxController::Describe(Schema<PetRarityFxController>& schema) {
  schema.Field("boneFollower", &PetRarityFxController::boneFollower);
}

Task<> PetRarityFxController::Init(int rarity) {
  co_await Delay(kRarityFxDelayMs);
  if (rarity > 1) {
    // A rarity of 3 enters the state named "3".
    Get<StateMachine>()->ChangeState(std::to_string(rarity));
  } else {
    Get<StateMachine>()->Exit();
  }
  const Ref<Skeleton> skeleton = GetNode().GetInParents<Skeleton>();
  if (!skeleton) co_return;
  // The effect takes no rotation from the bone and has its own set to 0, so it stays upright while
  // the bone turns.
  boneFollower->SetFollowsRotation(false);
  GetNode().SetRotation(0);
  boneFollower->Follow(skeleton, "than");
}

}  // namespace qm
