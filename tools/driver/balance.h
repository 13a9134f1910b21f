#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

/// One unattended arena match of a prepared profile, against the crowd at its rating.
struct MatchTrial {
  std::string profile;
  std::string mode;
  /// Taps every brain of its own side that lies on the field and throws whenever it can pay, the dearest enemy that it
  /// can pay for first; otherwise, as always, it taps nothing.
  bool active = false;
  std::uint64_t seed = 1;
};

struct MatchOutcome {
  /// Whether the result went out within the time allowed.
  bool ended = false;
  bool won = false;
  /// Both sides ended with the same health, so that the powers or the kills decided.
  bool tied = false;
  double seconds = 0;
  /// Each plant's health at the end, in percent, in the order of its side.
  std::vector<float> own, rival;
};

/// Plays the match on the real arena, undrawn, in a game of its own, and reads its end from the result that it sends.
MatchOutcome PlayMatch(const MatchTrial& trial, double longestSeconds);

}  // namespace qm::driver
