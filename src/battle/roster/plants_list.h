#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class PlantController;

/// The plants of one side, dead ones included. The nearest and furthest queries sort it and leave it so, which shows in
/// whatever walks it afterwards, such as the lines of the result.
class PlantsList {
 public:
  static void Describe(Schema<PlantsList>& schema);

  void AddPlant(const Ref<PlantController>& plant) { list.push_back(plant); }
  const std::vector<Ref<PlantController>>& GetPlantList() const { return list; }
  /// Null past the end.
  Ref<PlantController> GetPlantInList(int i) const;
  bool IsEmptyList() const { return list.empty(); }

  std::vector<Ref<PlantController>> GetAlivePlants() const;
  int GetExistPlantNumber() const;
  int GetDmgOfAllLivePlant() const;
  /// The lowest in health percentage, dead or alive; of equals, the first.
  Ref<PlantController> GetLeastHealPlant() const;

  /// The live plant that an enemy at `pos` goes for: the highest for an upper enemy and the lowest for a lower one.
  /// Distance only chooses among plants at one height.
  Ref<PlantController> GetNearestPlant(Vec3 pos, bool isUpperEnemy);
  /// The live plant that it would go for last.
  Ref<PlantController> GetFurthestPlant(Vec3 pos, bool isUpperEnemy);
  Ref<PlantController> GetTopNearestPlant(Vec3 pos) { return GetNearestPlant(pos, true); }
  Ref<PlantController> GetBottomNearestPlant(Vec3 pos) { return GetNearestPlant(pos, false); }
  Ref<PlantController> GetTopFurthestPlant(Vec3 pos) { return GetFurthestPlant(pos, true); }
  Ref<PlantController> GetBottomFurthestPlant(Vec3 pos) { return GetFurthestPlant(pos, false); }

 private:
  void SortFor(Vec3 pos, bool isUpperEnemy);

  std::vector<Ref<PlantController>> list;
};

}  // namespace qm
