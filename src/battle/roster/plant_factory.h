#pragma once

#include <span>

#include "core/singleton.h"
#include "engine/scene/template.h"

namespace qm {

class PlantController;
class PlotController;
struct PlantData;

/// Puts the lineup's living plants on their plots when a lane battle starts.
class PlantFactory : public Singleton<PlantFactory> {
 public:
  static void Describe(Schema<PlantFactory>& schema);

  void SpawnAllPlant();
  /// Adds a plant in the record's skin to the roster, for the caller to set up. Null when there are no templates.
  Ref<PlantController> SpawnPlant(const PlantData& plantData, Vec3 position);

  bool CompletedSpawn() const { return completedSpawn; }
  void SetCompletedSpawn(bool value) { completedSpawn = value; }

 private:
  /// By the lineup's slot.
  std::vector<Ref<PlotController>> plots;
  std::vector<Template> plantPrefabs;
  bool completedSpawn = false;
};

/// The template of a plant in that skin: the first whose code is the skin, or else the first. Null when there are none.
const Template* PlantTemplateFor(std::span<const Template> prefabs, std::string_view skin);

/// Gives a plant that has been set up the passive skill of its class, if its record has one.
void ApplyClassPassive(PlantController& plant, const PlantData& plantData);

}  // namespace qm
