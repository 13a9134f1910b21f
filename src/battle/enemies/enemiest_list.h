#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace qm {

class EnemyController;
class PlantController;

/// Enemies, and the distance queries by which plants and skills pick among them. An entry names one spawn, so an enemy
/// that has gone back to the pool is never found again. The nearest queries sort the list and leave it so.
class EnemiestList {
 public:
  /// Also when it is listed already.
  void AddEnemy(const Ref<EnemyController>& enemy);
  void CheckAndAdd(const Ref<EnemyController>& enemy);
  /// Removes every entry of it.
  void RemoveEnemy(const Ref<EnemyController>& enemy);

  /// The number of entries, dead ones included.
  int GetExistEnemyNumber() const { return static_cast<int>(list.size()); }
  bool IsEmptyList() const { return list.empty(); }
  const std::vector<SpawnRef<EnemyController>>& List() const { return list; }

  // These find live enemies only, and give null when there is none.
  Ref<EnemyController> GetNearestEnemy(Vec3 position);
  /// Among those of the plant's own side.
  Ref<EnemyController> GetNearestEnemy(const PlantController& plant);
  Ref<EnemyController> GetNearestEnemyInRange(Vec3 pos, float range);
  /// In the list's order. The point lies at depth 0, so an enemy's depth adds to its distance.
  std::vector<Ref<EnemyController>> GetNearEnemies(Vec2 pos, float distance) const;

  /// The centroid of the polygon through the enemies in the list's order; zero when it has no area.
  Vec3 GetCentroid() const;

 private:
  Ref<EnemyController> NearestWhere(Vec3 position, const std::function<bool(const EnemyController&)>& accepts);

  std::vector<SpawnRef<EnemyController>> list;
};

}  // namespace qm
