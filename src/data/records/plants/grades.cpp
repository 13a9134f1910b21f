/*
 * Replaces the tier in a skin key by the one that rarity and stars earn: "104_1" at rarity 3 with
 * 5 stars becomes "104_3".
 */
#include "data/records/plants/grades.h"

#include <fmt/format.h>

namespace qm {
namespace {

constexpr size_t kLookLength = 4;

// Any rarity but common and uncommon, unknown numbers included, uses the last thresholds of 3 and
// 5 stars.
int Tier(RarityEnum rarity, int star) {
  if (rarity == RarityEnum::common) return 1;
  if (rarity == RarityEnum::uncommon) return star >= 4 ? 2 : 1;
  if (star >= 5) return 3;
  return star >= 3 ? 2 : 1;
}

}  // namespace

std::string SkinForGrade(std::string_view skin, int rarity, int star) {
  return fmt::format("{}{}", skin.substr(0, kLookLength), Tier(static_cast<RarityEnum>(rarity), star));
}

}  // namespace qm
