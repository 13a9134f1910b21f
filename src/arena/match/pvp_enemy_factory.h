#pragma once

#include "battle/enemies/enemiest_list.h"
#include "engine/contacts/collider.h"
#include "engine/scene/template.h"
#include "engine/services/sound.h"

namespace qm {

/// Brings enemies onto one arena side's five lanes: those of the waves and those that the other side throws in. Its
/// collider is the entry zone: an enemy comes into the plants' sight by walking out of it, and on side 2 a crowd in
/// sight calls the automatic opponent's area skills.
class PvpEnemyFactory : public Component, public ContactListener {
 public:
  static void Describe(Schema<PvpEnemyFactory>& schema);

  /// In a lane drawn at random. Null for a monster that the tables lack, which is skipped.
  Ref<EnemyController> SpawnEnemy(int id, bool setOverrideMaterial);
  /// The same, tinted, with the sound of a throw, and listed as thrown.
  void ThrowEnemy(int id);
  void RemoveEnemyFromEnemiesList(const Ref<EnemyController>& enemy);

  std::vector<Ref<EnemyController>> GetEnemyList() const;
  std::vector<Ref<EnemyController>> GetBrainEnemiesList() const;
  void ClearBrainEnemiesList() { brainEnemiesList = {}; }
  Ref<EnemyController> GetEnemyNearestToPlant(const PlantController& plant) {
    return enemiesInSightList.GetNearestEnemy(plant);
  }
  std::vector<Ref<EnemyController>> GetNearEnemies(Vec2 position, float distance) const {
    return enemiesList.GetNearEnemies(position, distance);
  }
  /// The live ones in sight.
  int EnemiesInSight() const;

  void SetPlayerID(int value) { playerID = value; }

 private:
  bool Hears(const Collider& other) const override;
  void OnTriggerExit(Collider& other) override;
  const Template& TemplateFor(int id) const;

  int playerID = 1;
  std::vector<Vec3> spawnPosition;
  std::vector<Template> enemyTemplates;
  EnemiestList enemiesInSightList, enemiesList, brainEnemiesList;
  bool isWorking = false;
  Sound zb1Audio, zb2Audio;
};

/// The line at the end of a side's lanes: an enemy that reaches it dies there, which counts as the side's kill.
class PvpDetectEnemyCrossOverController : public Component, public ContactListener {
 public:
  static void Describe(Schema<PvpDetectEnemyCrossOverController>& /*schema*/) {}

 private:
  bool Hears(const Collider& other) const override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace qm
