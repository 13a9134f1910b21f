// What the server says that an evolution takes and what it gave.
#pragma once

#include "data/records/items/storage.h"
#include "data/records/plants/plant_data.h"

namespace qm {

/// What a plant's next star takes: crystals of one colour, in three grades, and gold.
struct EvolveConditionData {
  static void Describe(Schema<EvolveConditionData>& schema);

  std::string color;
  int shard = 0;
  int crystal = 0;
  int holy = 0;
  int moxa = 0;
  int gold = 0;
  int gem = 0;
  /// Percent; the server rolls.
  int rate = 0;
  /// The plant as a success would make it.
  std::shared_ptr<PlantData> hero;
};

struct EvolvePetConditionData {
  static void Describe(Schema<EvolvePetConditionData>& schema);

  int gold = 0;
  int rate = 0;
  /// Farm seeds.
  int seed = 0;
  RecordList<CrystalData> material;
  std::shared_ptr<PetData> pet;
};

struct EvolveOrbConditionData {
  static void Describe(Schema<EvolveOrbConditionData>& schema);

  int gold = 0;
  int rate = 0;
  RecordList<CrystalData> material;
  std::shared_ptr<OrbData> orb;
};

/// The pet after the attempt, and the plant that carries it, if one does.
struct EvolvePetResponseData {
  static void Describe(Schema<EvolvePetResponseData>& schema);

  std::shared_ptr<PlantData> hero;
  std::shared_ptr<PetData> pet;
};

/// The orb after the attempt, and the plant that wears it, if one does.
struct EvolveOrbResponseData {
  static void Describe(Schema<EvolveOrbResponseData>& schema);

  std::shared_ptr<PlantData> hero;
  std::shared_ptr<OrbData> orb;
};

}  // namespace qm
