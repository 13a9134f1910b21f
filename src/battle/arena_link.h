#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/scenes.h"

namespace qm {

class EnemyController;
class PetSkillButtonController;
class PlantController;
class SkillButtonController;

/// One player's half of an arena match.
class ArenaSide {
 public:
  /// In roster order.
  virtual std::vector<Ref<PlantController>> GetPlantsList() const = 0;
  /// The enemies that fight this side's plants.
  virtual std::vector<Ref<EnemyController>> GetEnemyList() const = 0;
  /// Those of them that the other side threw in with brains.
  virtual std::vector<Ref<EnemyController>> GetBrainEnemiesList() const = 0;
  virtual void ClearBrainEnemiesList() = 0;

 protected:
  ~ArenaSide() = default;
};

/// All that plants, skills, pets and items ask of an arena match. A component of the arena's scene implements it.
class ArenaLink {
 public:
  /// Null in a lane battle. It searches the scene, so it is not for every frame.
  static Ref<ArenaLink> Find() { return FindFirst<ArenaLink>(); }

  virtual bool IsPlaying() const = 0;
  virtual std::string PvpId() const = 0;
  /// The item slots of the player's arena lineup.
  virtual std::vector<std::string> LineupItems() const = 0;
  /// Side 1 or 2; null for any other id.
  virtual ArenaSide* GetPlayer(int playerID) = 0;
  /// The live enemies of the plant's own side within that distance of it.
  virtual std::vector<Ref<EnemyController>> GetNearEnemies(const PlantController& plant, float distance) = 0;
  virtual bool IsRangedEnemy(const EnemyController& enemy) const = 0;
  /// Where the side's aimed skills may land; nothing keeps the lane battle's lanes.
  virtual std::optional<Rect> LaneArea(int /*playerID*/) const { return std::nullopt; }

  // These hand the buttons of the second side to the automatic opponent.
  virtual void AddPlantSkill(SkillButtonController& skill) = 0;
  virtual void AddPetSkill(PetSkillButtonController& skill) = 0;

 protected:
  ~ArenaLink() = default;
};

}  // namespace qm
