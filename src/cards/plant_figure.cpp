/*
 * Assembles a full-size plant from separate skeletons: the plant itself, one effect below, one
 * above, and its pet. InitPlant draws all of them from one record, while the pet and the two
 * effects can also be changed alone afterwards, without altering the stored plant.
 */
#include "cards/plant_figure.h"

#include "cards/card_parts.h"
#include "cards/pet_cards.h"
#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"

namespace qm {
namespace {

/// An effect has a skin for each rarity and an animation for each number of stars.
void ShowEffect(Skeleton& effect, int rarity, int star) {
  // Rarity 3 with 2 stars needs the skin "3" and the animation "2". If either is absent the effect
  // is hidden, and neither is set.
  const std::string skin = std::to_string(rarity);
  const std::string animation = std::to_string(star);
  const bool drawn = effect.HasSkin(skin) && effect.HasAnimation(animation);
  effect.SetActive(drawn);
  if (!drawn) return;
  effect.SetSkin(skin);
  effect.Loop(animation);
}

}  // namespace

QM_COMPONENT(PlantFigure);

void PlantFigure::Describe(Schema<PlantFigure>& schema) {
  schema.Field("skeleton", &PlantFigure::skeleton)
      .Field("botFx", &PlantFigure::botFx)
      .Field("topFx", &PlantFigure::topFx)
      .Field("pet", &PlantFigure::pet);
}

// The plant must not be null, but its pet may be.
void PlantFigure::InitPlant(std::shared_ptr<PlantData> plant) {
  plantData = std::move(plant);
  ShowSkeleton(*skeleton, PlantSkeleton(plantData->Skin()), "idleR");
  InitBotFxByRarity(plantData->rarity, plantData->star);
  InitTopFxByRarity(plantData->rarity, plantData->star);
  InitPet(plantData->pet);
}

void PlantFigure::InitPet(std::shared_ptr<PetData> petData) {
  // The pet is tested before the next line moves it away. Switching the whole pet hides its rarity
  // effect along with its skeleton.
  pet->SetActive(petData && !petData->id.empty());
  pet->InitData(std::move(petData));
}

void PlantFigure::InitBotFxByRarity(int rarity, int star) { ShowEffect(*botFx, rarity, star); }

void PlantFigure::InitTopFxByRarity(int rarity, int star) { ShowEffect(*topFx, rarity, star); }

void PlantFigure::DisableSkeleton() {
  // The stored plant stays, so GetPlantData still returns it after everything is hidden.
  for (const auto& part : {skeleton, botFx, topFx}) part->SetActive(false);
  pet->SetActive(false);
}

Skeleton& PlantFigure::GetSkeleton() const { return *skeleton; }

}  // namespace qm
