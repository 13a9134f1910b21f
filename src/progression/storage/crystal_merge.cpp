/*
 * Holds the rules for merging crystals into the next grade: the order of the grades, the largest
 * affordable batch and the look of a crystal as a reward, along with the field names of the
 * merge's data. The functions keep no state and work only on what they are given.
 */
#include "progression/storage/crystal_merge.h"

#include <algorithm>

#include "engine/serial/schema.h"

namespace qm {

void MergeCrytalConditionData::Describe(Schema<MergeCrytalConditionData>& schema) {
  schema.Field("gold", &MergeCrytalConditionData::gold)
      .Field("gem", &MergeCrytalConditionData::gem)
      .Field("material", &MergeCrytalConditionData::material);
}

void MergeCrystalRequest::Describe(Schema<MergeCrystalRequest>& schema) {
  schema.Field("type", &MergeCrystalRequest::type)
      .Field("color", &MergeCrystalRequest::color)
      .Field("amount", &MergeCrystalRequest::amount);
}

void CrystalTypeQuantityData::Describe(Schema<CrystalTypeQuantityData>& schema) {
  schema.Field("green", &CrystalTypeQuantityData::green)
      .Field("red", &CrystalTypeQuantityData::red)
      .Field("blue", &CrystalTypeQuantityData::blue)
      .Field("yellow", &CrystalTypeQuantityData::yellow);
}

std::optional<std::string> NextGrade(std::string_view type) {
  if (type == "shard") return "crystal";
  if (type == "crystal") return "holy";
  return std::nullopt;
}

int MaxMergeBatch(int held, const MergeCrytalConditionData& condition, int goldHeld, int gemsHeld) {
  // Division drops the remainder and the floor is 1, so 4 crystals at 10 each still give 1; a part
  // of 0 skips the division.
  const auto share = [](int whole, int part) { return std::max(1, part == 0 ? 0 : whole / part); };
  const bool byGems = condition.gem > 0;
  const int price = byGems ? condition.gem : condition.gold;
  // The scarcer resource decides: 25 crystals at 10 each give 2, 1000 gold at 300 gives 3, so the
  // batch is 2.
  return std::min(share(held, condition.material.quantity), share(byGems ? gemsHeld : goldHeld, price));
}

std::optional<CrystalRewardLook> RewardLookOf(const CrystalData& crystal) {
  if (crystal.type == "shard") return CrystalRewardLook{crystal.color + "Shard", 1};
  if (crystal.type == "crystal") return CrystalRewardLook{crystal.color + "Crystal", 3};
  if (crystal.type == "holy") return CrystalRewardLook{crystal.color + "Holy", 5};
  return std::nullopt;
}

}  // namespace qm
