#pragma once

#include <vector>

#include "data/records/items/rewards.h"
#include "data/records/plants/equipment.h"
#include "data/records/plants/plant_data.h"
#include "progression/storage/crystal_merge.h"

// The laboratory's fusion table and the server's answers to a fusion, with the rules that follow from them alone.
namespace qm {

/// One row of a fusion table: what a fusion into `rarity` costs and how often, in percent, it succeeds.
struct FusionCondition {
  static void Describe(Schema<FusionCondition>& schema);

  int rarity = 0;
  int gold = 0;
  int successRate = 0;
};

/// The three tables. A lookup takes the target rarity and reads the first row of it.
struct FusionConditionsData {
  static void Describe(Schema<FusionConditionsData>& schema);

  /// What a lookup of the gold gives for a rarity that its table has no row for.
  static constexpr int kNoRowGold = 9999999;

  int GetGoldToFusionPlant(int rarity) const { return GoldOf(hero, rarity); }
  int GetSuccessRateToFusionPlant(int rarity) const { return RateOf(hero, rarity); }
  int GetGoldToFusionOrb(int rarity) const { return GoldOf(orb, rarity); }
  int GetSuccessRateToFusionOrb(int rarity) const { return RateOf(orb, rarity); }
  int GetGoldToFusionPet(int rarity) const { return GoldOf(pet, rarity); }
  int GetSuccessRateToFusionPet(int rarity) const { return RateOf(pet, rarity); }

  std::vector<FusionCondition> orb, hero, pet;

 private:
  static int GoldOf(const std::vector<FusionCondition>& table, int rarity);
  static int RateOf(const std::vector<FusionCondition>& table, int rarity);
};

/// What the three fusions have in common: the outcome and what is handed back.
struct FusionAnswer {
  bool success = false;
  /// Carried in the answer; the client books its own price.
  int cost = 0;
  int gold = 0;
  CrystalTypeQuantityData shard, crystal;
};

struct FusionPlantData : FusionAnswer {
  static void Describe(Schema<FusionPlantData>& schema);
  std::shared_ptr<PlantData> hero;
};

struct FusionOrbData : FusionAnswer {
  static void Describe(Schema<FusionOrbData>& schema);
  std::shared_ptr<OrbData> orb;
};

struct FusionPetData : FusionAnswer {
  static void Describe(Schema<FusionPetData>& schema);
  std::shared_ptr<PetData> pet;
};

/// The body of every fusion: the ids in slots 1, 2 and 3, the empty text for an empty slot.
struct FusionRequest {
  static void Describe(Schema<FusionRequest>& schema);

  std::string item1Id;
  std::string item2Id;
  std::string item3Id;
};

/// The fusion table's placeholders while it has not been loaded.
inline constexpr int kUnknownFusionGold = 999999;

/// The shards, then the crystals, each green, red, blue, yellow; a line for every count above 0.
RecordList<TypeValueData> FusionRefunds(const FusionAnswer& answer);

/// The rate line: "Success rate" and the rate in percent, in a colour that the line leaves open.
std::string SuccessRateLine(int rate);
/// The name of the target rarity, or its number when no rarity has that value.
std::string TargetRarityName(int rarity);

}  // namespace qm
