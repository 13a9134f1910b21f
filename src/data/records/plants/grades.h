#pragma once

#include <string>
#include <string_view>

namespace qm {

enum class RarityEnum { common = 1, uncommon, rare, mythical, legendary };
enum class ClassEnum { farmer = 1, dps, tanker, supporter };

/// The skin that a plant of this grade wears: the look that `skin` begins with ("104_"), then a tier from 1 to 3.
std::string SkinForGrade(std::string_view skin, int rarity, int star);

}  // namespace qm
