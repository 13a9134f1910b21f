#pragma once

#include <cstdint>
#include <optional>

namespace qm::driver {

/// One unattended battle: nobody casts a skill, uses an item or taps a leaf.
struct Trial {
  int chapter = 1;
  int level = 1;
  /// The lineup is made as strong as this share of the level's stated power; without it, it is the new player's own.
  std::optional<double> powerShare;
  std::uint64_t seed = 1;
};

struct Outcome {
  /// Whether the battle reached its end within the time allowed.
  bool ended = false;
  bool won = false;
  double seconds = 0;
  int levelPower = 0;
  int lineupPower = 0;
};

/// Plays the trial on the real battle, undrawn, in a game of its own, and gives up after that many seconds of play.
Outcome PlayTrial(const Trial& trial, double longestSeconds);

}  // namespace qm::driver
