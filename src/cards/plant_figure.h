#pragma once

#include "data/records/plants/plant_data.h"
#include "engine/scene/component.h"

namespace qm {

class PetUiController;
class Skeleton;

/// A plant at full size, idling between the effects of its rarity and stars, with its pet beside it: the template
/// cards/plant_figure. It takes every call while it is inactive, and hides whatever the game has no art for.
class PlantFigure : public Component {
 public:
  static void Describe(Schema<PlantFigure>& schema);

  void InitPlant(std::shared_ptr<PlantData> plant);
  /// Hides the pet when there is none.
  void InitPet(std::shared_ptr<PetData> petData);
  void InitBotFxByRarity(int rarity, int star);
  void InitTopFxByRarity(int rarity, int star);
  /// Hides the plant, its effects and its pet.
  void DisableSkeleton();

  /// The plant last shown; null before the first.
  const std::shared_ptr<PlantData>& GetPlantData() const { return plantData; }
  Skeleton& GetSkeleton() const;

 private:
  Ref<Skeleton> skeleton, botFx, topFx;
  Ref<PetUiController> pet;
  std::shared_ptr<PlantData> plantData;
};

}  // namespace qm
