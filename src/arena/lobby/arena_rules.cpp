/*
 * Works out icons, stars, padding and texts for the arena screens from a rating, a mode name or a
 * reward figure. The functions keep no state, and those for ratings share the limits below, so
 * moving a limit shifts icons and stars together.
 */
#include "arena/lobby/arena_rules.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace qm {
namespace {

constexpr int kFirstStarRating = 1200;
constexpr int kBandStart = 2100;
constexpr int kTopRating = 2300;
constexpr int kBand = 100;
constexpr float kBarUnitsPerBand = 443;

}  // namespace

std::optional<int> BandIcon(int elo) {
  constexpr std::array kBandEnds{kFirstStarRating, 1500, 1800, kBandStart, kTopRating};
  for (size_t band = 0; band < kBandEnds.size(); ++band) {
    // Each entry is the first rating past its band: 1499 gives 1 and 1500 gives 2.
    if (elo < kBandEnds[band]) return static_cast<int>(band);
  }
  return std::nullopt;
}

int RankStarCount(int elo) {
  if (elo < kFirstStarRating) return 0;
  // The stars start again with each icon: 1450 gives 250 / 100 = 2, then 2 % 3 + 1 = 3 stars,
  // while 1500 gives 3 % 3 + 1 = 1.
  if (elo < kBandStart) return (elo - kFirstStarRating) / kBand % 3 + 1;
  if (elo < kTopRating) return (elo - kBandStart) / kBand + 1;
  return elo == kTopRating ? 0 : 2;
}

int ModeIconIndex(std::string_view mode) {
  constexpr std::array<std::string_view, 4> kModes{"pvp_free", "pvp_rare", "pvp_mythic", "pvp_legend"};
  for (size_t i = 0; i < kModes.size(); ++i) {
    if (kModes[i] == mode) return static_cast<int>(i);
  }
  return -1;
}

int ModeRarity(std::string_view mode) {
  if (mode == "pvp_rare") return 3;
  if (mode == "pvp_mythic") return 4;
  if (mode == "pvp_legend") return 5;
  return 0;
}

float RatingBarPadding(int nextRank, int elo) {
  // From 1250 to 1300 the padding is 50 / 100 * 443 = 221.5. It turns negative once the rating
  // passes nextRank.
  return static_cast<float>(static_cast<double>(nextRank - elo) / kBand * kBarUnitsPerBand);
}

std::string DefaultNumberText(double value) { return fmt::format("{:.15g}", value); }

std::string SharePerPlayerText(float pool, float maxPlayer) {
  const auto share = static_cast<double>(pool / maxPlayer);
  const std::string plain = DefaultNumberText(share);
  // A whole share, or one of fewer than seven characters, stays as it is; a longer one is rounded
  // to four decimals. A pool of 5 for 2 players gives "2.5%", and 10 for 3 gives "3.3333%".
  const bool whole = std::fmod(share * 1000, 1000) == 0;
  return (whole || plain.size() < 7 ? plain : fmt::format("{:.4f}", share)) + "%";
}

}  // namespace qm
