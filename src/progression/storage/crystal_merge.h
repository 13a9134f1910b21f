#pragma once

#include <optional>

#include "data/records/items/storage.h"

// The grades of crystals, and the numbers of their merge.
namespace qm {

/// The price of one crystal of the next grade, and the material that it takes.
struct MergeCrytalConditionData {
  static void Describe(Schema<MergeCrytalConditionData>& schema);

  /// 0 or less when the merge is priced in gems.
  int gold = 0;
  /// Above 0 makes the merge priced in gems.
  int gem = 0;
  /// Its quantity is the number of source crystals that one merged crystal takes.
  CrystalData material;
};

/// The body of a merge: `amount` crystals of the grade `type` and the colour `color`.
struct MergeCrystalRequest {
  static void Describe(Schema<MergeCrystalRequest>& schema);

  std::string type;
  std::string color;
  int amount = 0;
};

/// One count for each colour.
struct CrystalTypeQuantityData {
  static void Describe(Schema<CrystalTypeQuantityData>& schema);

  int green = 0;
  int red = 0;
  int blue = 0;
  int yellow = 0;
};

/// "crystal" after "shard", "holy" after "crystal"; nothing after "holy" or any other type.
std::optional<std::string> NextGrade(std::string_view type);

/// The largest batch that the player can afford, and at least 1 of each resource: the crystals held against those one
/// merged crystal takes, and the currency held against its price. A divisor of 0 counts as affording one.
int MaxMergeBatch(int held, const MergeCrytalConditionData& condition, int goldHeld, int gemsHeld);

/// How a crystal of a grade is shown among rewards: "greenShard" of rarity 1, "redCrystal" of 3, "blueHoly" of 5.
struct CrystalRewardLook {
  std::string itemId;
  int rarity = 0;
};
std::optional<CrystalRewardLook> RewardLookOf(const CrystalData& crystal);

}  // namespace qm
