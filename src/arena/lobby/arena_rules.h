#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// The arena lobby's rules that need no screen.

/// The rank icon of a rating below 2300: 0 below 1200, then one more for each 300 points, and 4 from 2100. None from
/// 2300 on, where each screen has its own rule by the place.
std::optional<int> BandIcon(int elo);
/// The number of stars under the rank icon: one to three for each band of 100 from 1200, none below it, none at 2300
/// and two above it.
int RankStarCount(int elo);
/// The entry of the mode icons for "pvp_free", "pvp_rare", "pvp_mythic" and "pvp_legend"; -1 for any other name.
int ModeIconIndex(std::string_view mode);
/// The only rarity that the arena mode admits; 0 for any other name, which admits every plant.
int ModeRarity(std::string_view mode);
/// The right padding of the rating bar's mask: 443 units for each 100 points still missing.
float RatingBarPadding(int nextRank, int elo);
/// A reward tier's share for each of its players, followed by "%".
std::string SharePerPlayerText(float pool, float maxPlayer);
/// A number as it is written when nothing says otherwise: at most 15 significant digits, without trailing zeros.
std::string DefaultNumberText(double value);

}  // namespace qm
